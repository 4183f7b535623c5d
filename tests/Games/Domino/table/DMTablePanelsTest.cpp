/*
 * Opens the panels that lie over the table, by taps, by a notification or by a server event, and
 * checks what they show and which of them gets the next tap. Chat makes the full round: a tapped
 * phrase goes out as a request, and the history fills from the message that comes back. The game's
 * result has to open once and stay on top of whatever was open before.
 */
#include "Games/Domino/DMTableTest.h"
#include "Hall/lobby/HallScene.h"
#include "core/NotificationNames.h"
#include "core/panels/GameResultPanel.h"
#include "core/panels/GameRulePanel.h"

using testing::IsSupersetOf;

namespace {

using DMTablePanelsTest = DMTableTest;

TEST_F(DMTablePanelsTest, ChatGoesToTheServerAndComesBackIntoTheHistory)
{
    sitDown();
    tap("btn_express");
    screenshot("domino_phrases");
    tap("btn_express_1");
    EXPECT_EQ(game.last<ClientDomino::GameRoomPlayerChatToAllRequestAndResponse>().msg(), "Good luck!");

    chat(MY_ID, "Good luck!");
    // Nobody with the id 999 sits here, so the message is dropped and the history keeps one item.
    chat(999, "From nowhere");
    tap("btn_chat");
    EXPECT_EQ(node<ListView>("chat_list").items().size(), 1U);
    EXPECT_EQ(textOf("txt_nick"), "Layla");
    EXPECT_EQ(textOf("txt_msg"), "Good luck!");
}

TEST_F(DMTablePanelsTest, TheChatButtonsCoverNoTileOnAVeryTallScreen)
{
    setScreen({"tall without a notch", {1080, 2400}});
    sitDown();
    deal({{MY_ID, {tile(6, 6)}}});
    turnOf(MY_ID);
    advance(1);

    // Compares the button's lower edge with the tile's upper one, so the two may not even touch.
    EXPECT_GT(node("btn_speak").worldBounds().y, inHand(tile(6, 6)).worldBounds().top());
}

TEST_F(DMTablePanelsTest, AnAvatarOpensItsPlayersCardAndTheTopBarTheRules)
{
    sitDown();
    tap(table().seatOf(MY_ID)->descendant("headBtn"));
    EXPECT_THAT(shownTexts(), IsSupersetOf({"1234", "Domino Wins", "Coins"}));
    tap("btn_close");

    postNotification(notifications::GAME_RULE);
    EXPECT_EQ(all<GameRulePanel>().size(), 1U);
}

TEST_F(DMTablePanelsTest, TheGamesResultOpensOnePanelEvenIfItComesTwice)
{
    sitDown(DMGAME_MODEL::ALL_FIVE, DMGAME_NUM::TWO);
    Event end = event(ClientDomino::GAME_SHOW_RESULT);
    end.set_status(ClientDomino::GAME_RESULT);
    ClientDomino::DominoGameResult& result = *end.mutable_gresut();
    result.set_winnerid(MY_ID);
    result.set_winnernickname("Layla");
    result.set_winnerintergral(105);
    result.set_wingoldnum(950);
    result.add_losersinfo()->set_playerid(TOP_ID);
    game.push(end);
    // The repeated event must not stack a second panel over the first.
    game.push(end);
    advance(0.5F);
    screenshot("domino_game_result");

    EXPECT_EQ(all<GameResultPanel>().size(), 1U);
    EXPECT_TRUE(isShown("wintitle"));
    EXPECT_EQ(textOf("goldTxt"), "+950");
    EXPECT_EQ(textOf("item_0/totalNum"), "105");
}

TEST_F(DMTablePanelsTest, TheGamesResultTakesTheFirstTapWhateverIsOpenAtTheTable)
{
    const auto tapSeat = [this](int playerId) { tap(table().seatOf(playerId)->descendant("headBtn")); };
    // Each opener brings up one sheet from a table just entered. The comma runs its two taps in
    // order, as the second button appears through the first.
    const std::pair<const char*, std::function<void()>> openers[] = {
        {"rules", [this] { tap("btnSetting"), tap("ruleBtn"); }},
        {"exit panel", [this] { tap("btnSetting"), tap("exitBtn"); }},
        {"own card", [&] { tapSeat(MY_ID); }},
        {"another's card", [&] { tapSeat(TOP_ID); }},
        {"chat history", [this] { tap("btn_chat"); }},
        {"phrases", [this] { tap("btn_express"); }},
        {"round",
         [this] {
             endRound({{.playerId = MY_ID}, {.playerId = TOP_ID}});
         }},
    };
    for (const auto& [sheet, open] : openers) {
        SCOPED_TRACE(sheet);
        run(make<Scene>()); // which ends the last table and its connection
        sitDown();
        open();
        advance(0.5F);
        Event end = event(ClientDomino::GAME_SHOW_RESULT);
        end.set_status(ClientDomino::GAME_RESULT);
        end.mutable_gresut()->set_winnerid(MY_ID);
        game.push(end);
        advance(0.5F);
        // A single tap has to reach the hall. A sheet still lying above the result would take this
        // tap, and the scene would not change.
        tap("backBtn");
        EXPECT_TRUE(sceneAs<HallScene>());
    }
}

} // namespace
