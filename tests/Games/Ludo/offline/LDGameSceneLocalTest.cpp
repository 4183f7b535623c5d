/*
 * Plays situations of the offline game through taps and compares the screen with the rules' own
 * position. Many tests set up a position with play, choose the next die through roll or startRoll,
 * and then look at seats, pieces and dialogs. startRoll returns while the die or piece is still
 * moving, which the tests about saving, leaving and a held press need; roll waits until a player
 * has to act. Saved records outlive a scene, so a test that saves has to mind what is left in the
 * list.
 */
#include "Games/Ludo/SpreadPieces.h"
#include "Games/Ludo/board/LDBoardGeometry.h"
#include "Games/Ludo/offline/LDResultLayer.h"
#include "Games/Ludo/offline/OfflineLudoTest.h"
#include "storage/Files.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(OfflineLudoTest, OnlyThePlayerWhoseTurnItIsCanThrow)
{
    play(positionOf(4));
    EXPECT_TRUE(isShown("seat_0/arrow") && isShown("seat_0/turn_glow"));
    EXPECT_FALSE(isShown("seat_1/arrow") || isShown("seat_1/turn_glow"));
    tap("seat_1/dice_bg");
    EXPECT_EQ(position().phase, LDPhase::Throw);

    roll(6);
    EXPECT_THAT(thrownDice(0), ElementsAre(6));
    EXPECT_FALSE(isShown("seat_0/txt_name"));
    roll(6);
    // The third six in a row forfeits the throws: the row of dice is emptied, the name returns to
    // its place, and the turn passes to seat 1.
    roll(6);

    EXPECT_THAT(thrownDice(0), IsEmpty());
    EXPECT_EQ(textOf("seat_0/txt_name"), "Amira");
    EXPECT_TRUE(isShown("seat_1/arrow") && isShown("seat_1/turn_glow"));
    EXPECT_FALSE(isShown("seat_0/turn_glow"));
}

TEST_F(OfflineLudoTest, APieceWithTwoDiceAsksWhichAndItsCaptureOpensTheHomeColumn)
{
    // Four squares on from {0, 12} are grids 0, 1, 2 and 3 of area 1, so the 4 captures piece 301
    // and the 6 would pass it.
    play(positionOf(2, {{101, {0, 12}}, {301, {1, 3}}}, LDGAME_MODEL::QUICK));
    roll(6);
    roll(4);
    tap(piece(101));
    // The piece stands at the left end of the board, where the bar comes up against the screen's
    // edge.
    EXPECT_FLOAT_EQ(node("num_bar").worldBounds().x, 0);
    // The dice are offered in order of value, not in the order thrown, which was 6 and then 4.
    EXPECT_LT(node("num_4").position().x, node("num_6").position().x);

    tap("num_4");
    EXPECT_FALSE(isShown("num_bar"));
    waitForPlayer();

    EXPECT_EQ(piece(101).position(), ludo::boardPoint({1, 3}));
    EXPECT_EQ(piece(301).position(), (Vec2{260, 174}));
    EXPECT_THAT(thrownDice(0), ElementsAre(6));
    EXPECT_TRUE(isShown("seat_0/arrow"));
    EXPECT_FALSE(isShown("no_entry_0"));
    EXPECT_TRUE(isShown("no_entry_2"));
}

TEST_F(OfflineLudoTest, AGameSavedWhileSomethingMovesGoesOnAsIfThatHadEnded)
{
    // With a 5, pieces on grids 3 and 4 can both walk, a piece on 3 lands on the one at 8, and a
    // piece on -1 reaches the goal at -6.
    const struct {
        const char* story;
        std::map<int, LDSquare> pieces;
        LDPhase savedDuring;
    } cases[] = {
        {"a roll that leads to a choice", {{101, {0, 3}}, {102, {0, 4}}}, LDPhase::Roll},
        {"a walk that captures", {{101, {0, 3}}, {301, {0, 8}}}, LDPhase::Walk},
        {"a walk to the goal", {{101, {0, -1}}}, LDPhase::Walk},
    };
    for (const auto& [story, pieces, savedDuring] : cases) {
        SCOPED_TRACE(story);
        play(positionOf(2, pieces));
        roll(5);
        // A copy, since position() returns a reference to the controller's live state, which the
        // second play replaces.
        const LDPosition undisturbed = position();

        play(positionOf(2, pieces));
        startRoll(5);
        ASSERT_TRUE(advanceUntil([&, phase = savedDuring] { return position().phase == phase; }));
        saveAndResume();

        EXPECT_EQ(position().phase, undisturbed.phase);
        EXPECT_EQ(position().currId, undisturbed.currId);
        EXPECT_EQ(position().dice, undisturbed.dice);
        EXPECT_EQ(position().players.at(0).chesses, undisturbed.players.at(0).chesses);
        EXPECT_EQ(position().players.at(1), undisturbed.players.at(1));
        // saveAndResume loads the first row of the list, so a record left over from this case
        // would be loaded in the next.
        ASSERT_TRUE(records().removeRecord(records().getRecordList().asDictionary().at(0).first));
    }
}

TEST_F(OfflineLudoTest, AFinishedGameIsNeitherPlayedOnNorSaved)
{
    // Three pieces are home and the last needs exactly 5, from -1 to -6. With two players the game
    // is over once it arrives.
    const LDPosition lastWalk =
        positionOf(2, {{101, {0, -1}}, {102, {0, -6}}, {103, {0, -6}}, {104, {0, -6}}});
    const auto startTheLastWalk = [&] {
        play(lastWalk);
        startRoll(5);
        ASSERT_TRUE(advanceUntil([] { return position().phase == LDPhase::Walk; }));
    };

    startTheLastWalk();
    openLeaveDialog();
    // The dialog saves unless its box is unticked, yet no record appears, as the walk under way
    // already decides the game.
    open("btn_yes");
    EXPECT_TRUE(sceneAs<HallScene>());
    EXPECT_EQ(records().getRecordNum(), 0);

    startTheLastWalk();
    openLeaveDialog();
    // The result must take away the dialog that was open when the walk ended, and then keep taps
    // from the menu button and the die selector below it.
    waitForPlayer();
    ASSERT_EQ(position().phase, LDPhase::Over);
    EXPECT_FALSE(isShown("btn_yes"));
    open("btn_setting");
    EXPECT_FALSE(isShown("btn_exit"));
    tap("force_3");
    EXPECT_TRUE(node<CheckBox>("force_5").isSelected());

    tap("btn_back");
    EXPECT_TRUE(sceneAs<HallScene>());
    EXPECT_EQ(records().getRecordNum(), 0);
}

TEST_F(OfflineLudoTest, APressBegunWhileTheWinningPieceWalksDoesNothingUnderTheResult)
{
    play(positionOf(2, {{101, {0, -1}}, {102, {0, -6}}, {103, {0, -6}}, {104, {0, -6}}}));
    startRoll(5);
    ASSERT_TRUE(advanceUntil([] { return position().phase == LDPhase::Walk; }));
    // Taken before the result covers the button, because the finger goes down during the walk and
    // is lifted at the same point afterwards.
    const Vec2 menu = node("btn_setting").worldBounds().centre();
    stage().touchBegan(menu);
    ASSERT_TRUE(advanceUntil([this] { return !all<LDResultLayer>().empty(); }));
    advance(0.5F);
    stage().touchEnded(menu);
    advance(0.5F);

    EXPECT_FALSE(isShown("btn_rules")) << "the menu opened under the result";
    tap("btn_back");
    EXPECT_TRUE(sceneAs<HallScene>());
}

TEST_F(OfflineLudoTest, EachDieOfTheSelectorTakesAFingertipAndLeavesTheSeatsDieAlone)
{
    for (const ScreenShape& shape : ALL_SCREENS) {
        SCOPED_TRACE(shape.name);
        setScreen(shape);
        play(positionOf(2));
        // Above the circle, and on the number beneath it.
        for (const auto& [die, offset] : {std::pair{"force_3", 26.0F}, {"force_5", -58.0F}}) {
            tapAt(node(die).worldBounds().centre() + Vec2{0, offset});
            EXPECT_TRUE(node<CheckBox>(die).isSelected()) << die;
        }
        const Rect seatsDie = node("seat_0/dice_bg").worldBounds();
        // One point inside the lower edge of the seat's die. The phase becomes Roll just if this
        // tap reaches it and is not taken by the selector.
        tapAt({seatsDie.centre().x, seatsDie.y + 1});
        EXPECT_EQ(position().phase, LDPhase::Roll);
    }
}

TEST_F(OfflineLudoTest, ASaveThatFailsKeepsTheDialogAndTheGame)
{
    play(positionOf(2));
    openLeaveDialog();
    // Refuses each step of writing, so the save fails. The gate is lifted before the checks, and
    // the game must go on from the dialog as before.
    setWriteGate([](WriteStep) { return false; });
    open("btn_yes");
    setWriteGate({});
    EXPECT_THAT(shownTexts(), Contains("The game could not be saved"));

    tap("btn_no");
    roll(6);
    EXPECT_THAT(thrownDice(0), ElementsAre(6));

    openLeaveDialog();
    tap("save_box");
    open("btn_yes");
    EXPECT_TRUE(sceneAs<HallScene>());
    EXPECT_EQ(records().getRecordNum(), 0);
}

/// The first legal move that ends beside another piece, so that squares are shared; or else the first.
LD_MOVE_DATA movePreferringCompany(const LDPosition& position)
{
    // Must not be empty, because front() is the fallback. The caller asks just when the game waits
    // for a choice of piece.
    const std::vector<LD_MOVE_DATA> moves = ludo::legalMoves(position);
    const auto joinsAnother = [&position](const LD_MOVE_DATA& move) {
        return std::ranges::any_of(position.players, [&move](const auto& entry) {
            return std::ranges::any_of(entry.second.chesses, [&move](const LD_CHESS_INFO& piece) {
                return piece.chessId != move.chessId &&
                       ludo::squareOf(piece) == LDSquare{move.area, move.grid};
            });
        });
    };
    const auto joining = std::ranges::find_if(moves, joinsAnother);
    return joining != moves.end() ? *joining : moves.front();
}

TEST_F(OfflineLudoTest, AWholeGameIsPlayedFromTheHallWithASaveInTheMiddle)
{
    openRoomPanel();
    tap("btn_quick");
    tap("btn_num3");
    tap("player3/name");
    type("Chloe");
    open("btn_start");
    EXPECT_EQ(textOf("seat_2/txt_name"), "Chloe");

    for (int turn = 0; position().phase != LDPhase::Over; ++turn) {
        ASSERT_LT(turn, 5000);
        // Saving the resumed game again must update its record, not add another: the count at the
        // end is 1.
        if (turn == 40 || turn == 80)
            saveAndResume();
        if (position().phase == LDPhase::Throw) {
            tapDie();
        } else {
            const LD_MOVE_DATA move = movePreferringCompany(position());
            tap(piece(move.chessId));
            // The bar comes up if more than one die can move this piece; otherwise the tap alone
            // starts the walk.
            if (isShown("num_bar"))
                tap("num_" + std::to_string(move.num));
        }
        waitForPlayer();
        PieceOffsets pieces;
        for (const LDChess* chess : all<LDChess>()) {
            const LDSquare square = squareOfPiece(position().players, chess->getChessId());
            pieces.emplace_back(square, chess->position() - ludo::boardPoint(square).value());
        }
        ASSERT_NO_FATAL_FAILURE(expectSpreadOnTheirSquares(pieces));
    }
    EXPECT_EQ(ludo::finishedPlayers(position().players), 2);
    EXPECT_EQ(records().getRecordNum(), 1);
    screenshot("ludo_result");

    tap("btn_back");
    EXPECT_TRUE(sceneAs<HallScene>());
}

TEST_F(OfflineLudoTest, EveryScreenReadsAndFitsInBothLanguagesAtEveryShape)
{
    LDPosition crowded =
        positionOf(4, {{101, {0, 10}}, {102, {1, 4}}, {201, {0, 10}}, {301, {2, 2}}, {401, {3, 7}}},
                   LDGAME_MODEL::QUICK);
    crowded.players[1].nickname = "WWWWWWWWWWWWWWWW";
    keep("Friday night", crowded);
    keep(std::string(40, 'W'), positionOf(2));

    // English comes first because nothing here switches back from Arabic.
    for (const std::string language : {"en", "ar"}) {
        if (language == "ar")
            useArabic();
        for (const ScreenShape& shape : ALL_SCREENS) {
            const auto look = [&](const std::string& name) {
                EXPECT_THAT(mirroredTexts(), IsEmpty()) << name;
                screenshot("ludo_" + name + "_" + shape.name + "_" + language);
            };
            setScreen(shape);
            openRoomPanel();
            look("room");
            open("btn_load");
            tap("list_node/bg");
            look("list");
            open("btn_load");
            look("table");
            EXPECT_FALSE(node("seat_1/head_1").worldBounds().overlaps(node("top_bg").worldBounds()));
            EXPECT_FALSE(node("seat_0/tray_0").worldBounds().overlaps(node("force_2").worldBounds()));
            roll(6);
            roll(3);
            tap(piece(102));
            open("btn_setting");
            look("choice");
            open("btn_exit");
            look("leave");
        }
    }
}

TEST_F(OfflineLudoTest, TheMenuTakesAFingersTapsUntilItClosesByItself)
{
    play(positionOf(2));
    // The longest pause comes close to the time after which the idle menu closes; at 3.3 seconds,
    // below, it is gone.
    for (const float pause : {0.5F, 1.0F, 2.5F}) {
        SCOPED_TRACE(pause);
        fingerTap("btn_setting");
        advance(pause);
        fingerTap("btn_rules");
        advance(1);
        EXPECT_TRUE(isShown("rule_node"));
        fingerTap("btn_close");
        advance(1);
    }
    fingerTap("btn_setting");
    advance(1);
    fingerTap("btn_exit");
    advance(1);
    EXPECT_TRUE(isShown("btn_yes"));
    EXPECT_FALSE(isShown("btn_rules"));
    fingerTap("btn_no");
    advance(1);

    fingerTap("btn_setting");
    advance(3.3F);
    EXPECT_FALSE(isShown("btn_exit"));
}

TEST_F(OfflineLudoTest, TheMenuOpensTheRules)
{
    play(positionOf(2));
    open("btn_setting");
    open("btn_rules");
    EXPECT_TRUE(isShown("rule_node"));
    EXPECT_FALSE(isShown("btn_exit"));
    screenshot("ludo_rules");
    open("btn_close");
    EXPECT_FALSE(isShown("rule_node"));
}

} // namespace
