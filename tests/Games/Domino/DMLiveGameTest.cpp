/*
 * Plays Domino through the client's own scenes against the test's servers, whose room and game can
 * be read directly. `sitDown` leads from the login through the hall and the room settings to the
 * table, and has to come before anything that asks for the room. From there one group of tests
 * plays whole games by taps, and the others send moves straight through DMWSController or leave
 * early. What the table shows is then compared with what the room holds.
 */
#include "Games/Domino/scenes/DMGameSceneOnLine.h"
#include "Games/Domino/scenes/DMRoomSetScene.h"
#include "Games/Domino/scenes/DMRoundLayer.h"
#include "Games/Domino/utils/DMWSController.h"
#include "Hall/lobby/HallScene.h"
#include "core/panels/GameResultPanel.h"
#include "core/services/LanguageInfo.h"
#include "support/DominoPlayer.h"
#include "support/LiveTest.h"

namespace {

using standin::DominoGame;
using standin::DominoRoom;
using testing::ElementsAre;
using testing::HasSubstr;

/// Time for a played tile to land, before the next turn begins.
constexpr float LANDING_SECONDS = 0.45F;

class DMLiveTest : public LiveTest {
protected:
    // Waits for the scene to be a T and for the change to it to end, so that the next tap does not
    // fall into the transition. It throws because a failed ASSERT would leave only this helper and
    // let the test run on.
    template <class T>
    void reach()
    {
        if (!advanceUntil([this] { return sceneAs<T>() && !stage().isChangingScene(); }))
            throw std::runtime_error("the next scene never comes");
    }

    /// From the hall to the table, at the second stake.
    void sitDown(DMGAME_MODEL model, int seats, const std::string& shot = "domino_setup")
    {
        logIn();
        run(HallScene::create());
        advance(1);
        // Takes away the panels that open over the hall, so that the next tap reaches its buttons.
        for (PanelView* greeting : all<PanelView>())
            greeting->removeFromParent();
        tap("btn_dm_" + std::to_string(seats) + "ren");
        reach<DMRoomSetScene>();
        tap("btn_mode_1");
        tap("btn_mode_" + std::to_string(static_cast<int>(model)));
        // One step up from the first stake; the whole-game test expects 2000 in the room's terms.
        tap("btn_add");
        screenshot(shot);
        tap("btn_start");
        reach<DMGameSceneOnLine>();
    }

    const DMGameLayer& table() const { return sceneAs<DMGameSceneOnLine>()->table(); }
    // Valid only while the player has a room: `roomOf` gives null afterwards, and this
    // dereferences it.
    DominoRoom& room() { return *servers().domino().roomOf<DominoRoom>(player().getIdx()); }
    const DominoGame& game() { return room().game(); }
    int ownSeat() { return room().seatOf(player().getIdx()); }
    // Also waits for a tile on the desk, so the player is not the one to lead and each legal move
    // names a tile to join. False means that the time ran out.
    [[nodiscard]] bool awaitOwnTurn()
    {
        return advanceUntil([this] { return room().isWaitingFor(ownSeat()) && !game().laid().empty(); }, 60);
    }
};

struct Setting {
    std::string name;
    DMGAME_MODEL model;
    int seats;
    ScreenShape screen;
    LanguageInfo::Language language;
};

class DMWholeGameTest : public DMLiveTest, public testing::WithParamInterface<Setting> {
protected:
    /// Plays until the server has settled the game, comparing the two sides after every play.
    void playToTheEnd()
    {
        DominoPlayer me(player().getIdx(), [this](Vec2 point) { tapAt(point); });
        std::size_t laid = 0;
        std::size_t mostLaid = 0;
        // A first mismatch ends the loop, which could otherwise wait for a game that no longer
        // advances.
        while (!room().isSettled() && !HasFailure()) {
            step(0.1F);
            if (game().laid().size() == laid) {
                // The second condition covers a play that the server has already accepted: the
                // room then waits for someone else, but one more tile is laid.
                EXPECT_EQ(me.takeTurn(table()),
                          room().isWaitingFor(ownSeat()) || game().laid().size() > laid);
                continue;
            }
            laid = game().laid().size();
            // With the 0.1 stepped above this makes the 0.45 seconds of a landing, and the next
            // step goes just past it. A count of 0 means a new round, with nothing to land.
            advance(laid > 0 ? LANDING_SECONDS - 0.1F : 0);
            step(0.05F);
            me.expectInStep(table(), room());
            // Takes the shot only when a round ends with more tiles than any before: rounds of 14,
            // 11 and 17 tiles give a shot after the first and the third.
            if (game().roundWinner() && laid > std::exchange(mostLaid, std::max(mostLaid, laid)))
                screenshot(GetParam().name + "_desk");
            // The last round is left out, as the result of the game follows it.
            if (game().roundWinner() && !game().isOver())
                expectRoundResult();
        }
    }

    void expectRoundResult()
    {
        ASSERT_TRUE(advanceUntil([this] { return !all<DMRoundLayer>().empty(); }));
        advance(1);
        screenshot(GetParam().name + "_round");
        for (int seat = 0; seat < room().seatCount(); ++seat)
            EXPECT_EQ(table().seatOf(room().playerId(seat))->descendant<Label>("scoreTxt").text(),
                      std::to_string(game().player(seat).total));
    }
};

TEST_P(DMWholeGameTest, IsPlayedByTapsFromTheHallToTheResult)
{
    const Setting& setting = GetParam();
    setScreen(setting.screen);
    LanguageInfo::getInstance()->setLanguage(setting.language);
    sitDown(setting.model, setting.seats, setting.name + "_setup");
    const standin::MatchTerms terms{DOMINO_GAME_ID, static_cast<int>(setting.model), setting.seats, 2000};
    ASSERT_EQ(room().terms(), terms);
    // Read after sitting down, so the difference at the end is the prize alone, or 0 for a loser,
    // whose label then reads "+0".
    const std::int64_t coins = account().coins;

    playToTheEnd();
    advance(1);
    screenshot(setting.name + "_result");

    ASSERT_EQ(all<GameResultPanel>().size(), 1U);
    const int winner = game().ranking().front();
    EXPECT_GE(game().player(winner).total, 100);
    EXPECT_EQ(textOf("item_0/totalNum"), std::to_string(game().player(winner).total));
    EXPECT_EQ(isShown("wintitle"), winner == ownSeat());
    EXPECT_EQ(account().coins - coins, winner == ownSeat() ? prizeFor(terms, 0) : 0);
    EXPECT_EQ(textOf("goldTxt"), "+" + std::to_string(account().coins - coins));
    EXPECT_THAT(mirroredTexts(), testing::IsEmpty());
    // No tap is needed: the result gives way to the hall by itself.
    reach<HallScene>();
}

using enum DMGAME_MODEL;
using enum LanguageInfo::Language;
// Covers both modes with two and with four seats, and each language in both modes.
INSTANTIATE_TEST_SUITE_P(BothModes, DMWholeGameTest,
                         testing::Values(Setting{"drew_two", DREW_GAME, 2, DESIGN_SCREEN, English},
                                         Setting{"drew_four", DREW_GAME, 4, TALL_SCREEN, Arabic},
                                         Setting{"five_two", ALL_FIVE, 2, WIDE_SCREEN, Arabic},
                                         Setting{"five_four", ALL_FIVE, 4, DESIGN_SCREEN, English}),
                         [](const auto& info) { return info.param.name; });

TEST_F(DMLiveTest, IllegalPlaysAreRefusedAndTheServerPlaysWhenTheCountdownEnds)
{
    sitDown(DREW_GAME, 2);
    const auto expectRefused = [this](const DominoGame::Move& move, const std::string& reason) {
        const std::size_t laid = game().laid().size();
        // Goes past the hand and its taps, so that a move the table would not offer still reaches
        // the server. Exactly one refusal must come back, and the desk must stay as it was.
        DMWSController::getInstance()->DmGameOperate(move.tileId, move.endTileId, move.deskSort);
        step();
        EXPECT_THAT(servers().takeRefusals(), ElementsAre(HasSubstr(reason)));
        EXPECT_EQ(table().desk().tiles().size(), laid);
    };
    expectRefused({1, 0, domino::FRONT}, "turn");

    ASSERT_TRUE(awaitOwnTurn());
    const DominoGame::Move legal = game().moves().front();
    // In turn: a tile from the other hand, an id beyond the 28 of the set, a tile to join that
    // does not exist, and an end that this mode does not have.
    expectRefused({game().player(1 - ownSeat()).hand.front().id, legal.endTileId, legal.deskSort}, "hold");
    expectRefused({99, legal.endTileId, legal.deskSort}, "hold");
    expectRefused({legal.tileId, 0, legal.deskSort}, "laid there");
    expectRefused({legal.tileId, legal.endTileId, domino::TOP}, "laid there");

    // The turn is still open after 7.8 seconds and gone after 8.1, not counting the short steps of
    // the refused plays.
    advance(7.8F);
    EXPECT_TRUE(room().isWaitingFor(ownSeat()));
    advance(0.3F);
    EXPECT_EQ(table().desk().tiles().size(), game().laid().size());
    ASSERT_FALSE(room().isWaitingFor(ownSeat()));
    expectRefused(legal, "turn");
}

TEST_F(DMLiveTest, LeavingTheTableLeadsToTheHallAndClosesTheRoom)
{
    sitDown(ALL_FIVE, 4);
    ASSERT_TRUE(awaitOwnTurn());
    tap("btnSetting");
    tap("exitBtn");
    advance(0.5F);
    tap("Button_2");

    reach<HallScene>();
    // Asks for the pointer itself, since `room()` would dereference the null expected here.
    EXPECT_EQ(servers().domino().roomOf(player().getIdx()), nullptr);
}

} // namespace
