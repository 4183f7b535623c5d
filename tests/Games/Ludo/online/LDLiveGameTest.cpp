/*
 * Plays complete online Ludo games through the real scenes and compares what is shown with the
 * server's own room object, which the tests read directly. The usual path is log in, pick a table
 * in the hall, wait through the matching scene, then alternate between a tap and a short step of
 * time until the room is settled. Dice and results are not fixed, so expectations are computed
 * from the server's position and terms, not written down as one outcome. The helpers use fatal
 * assertions, which leave just the helper itself, so tests wrap many of these calls in
 * ASSERT_NO_FATAL_FAILURE.
 */
#include "Games/Ludo/SpreadPieces.h"
#include "Games/Ludo/board/LDBoardGeometry.h"
#include "Games/Ludo/board/LDChess.h"
#include "Games/Ludo/online/LDGameSceneOnline.h"
#include "Games/Ludo/online/LDMatchScene.h"
#include "Games/Ludo/utils/LDWSController.h"
#include "Hall/lobby/HallScene.h"
#include "ludo/LudoBot.h"
#include "support/LiveTest.h"
#include "support/LudoPlayer.h"

using standin::LudoRoom;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class LDLiveGameTest : public LiveTest {
protected:
    static constexpr float STEP = 0.2F;

    // Looks the room up afresh on each call, so after "againBtn" it yields the new room. Whatever
    // must be compared across that tap has to be copied first, as firstRoom and terms are. A
    // missing room throws, which ends the test with a message instead of a null dereference.
    LudoRoom& room()
    {
        auto* found = servers().ludo().roomOf<LudoRoom>(player().getIdx());
        if (!found)
            throw std::runtime_error("the player is in no room");
        return *found;
    }
    const LDPosition& position() { return room().position(); }
    int ownSeat() { return room().seatOf(player().getIdx()); }
    bool isOwn(LDPhase phase) { return position().currId == ownSeat() && position().phase == phase; }

    // Must start logged out and ends at the table. Without a modeButton the panel keeps the mode
    // it opened with. awaitTable comes last, so a fatal failure there leaves nothing further to
    // run here.
    void sitDown(int players, const char* modeButton = nullptr)
    {
        logIn();
        run(HallScene::create());
        advance(1);
        tap("closeBtn"); // The daily sign-in.
        tap("btn_ld_" + std::to_string(players) + "ren");
        advance(0.5F);
        if (modeButton)
            tap(modeButton);
        tap("btn_start");
        awaitTable();
    }

    // The matching scene has to be awaited first: after "againBtn" the old table is still an
    // LDGameSceneOnline, and waiting for that type alone could succeed at once on the finished
    // game.
    void awaitTable()
    {
        ASSERT_TRUE(advanceUntil([this] { return sceneAs<LDMatchScene>(); }));
        ASSERT_TRUE(advanceUntil([this] { return sceneAs<LDGameSceneOnline>(); }));
        advance(1.1F);
    }

    void awaitOwnThrow()
    {
        ASSERT_TRUE(advanceUntil([this] { return isOwn(LDPhase::Throw); }));
        step();
    }

    // Finds the server's piece for each shown piece by its chessId and checks the logical square
    // first, then the place on screen. The board is turned by the negated own colour, so the
    // expected point is the one this player sees. The distances from those points are collected
    // for all pieces, because how far pieces are spread depends on which others share their
    // square.
    void expectPiecesOnTheServersSquares()
    {
        const int ownColour = position().players.at(ownSeat()).sitNum;
        PieceOffsets pieces;
        for (const LDChess* shown : all<LDChess>()) {
            for (const auto& [seat, owner] : position().players) {
                const auto piece =
                    std::ranges::find(owner.chesses, shown->getChessId(), &LD_CHESS_INFO::chessId);
                if (piece == owner.chesses.end())
                    continue;
                const Vec2 point =
                    ludo::boardPoint(ludo::squareOf(*piece), ludo::wrapArea(-ownColour)).value();
                ASSERT_EQ(shown->square(), ludo::squareOf(*piece)) << piece->chessId;
                pieces.emplace_back(shown->square(), shown->position() - point);
            }
        }
        expectSpreadOnTheirSquares(pieces);
    }

    // Does nothing when there is nothing to tap, so loops can call it on every step, whoever's
    // turn it is. When the first tap brings up "num_bar", the die is still to be picked, and the
    // next target is asked for again with that bar open.
    void tapOwnMove()
    {
        const std::string target = nextLudoTap(room(), ownSeat(), false);
        if (target.empty())
            return;
        tap(target);
        // Of several pieces on one square the finger gets the uppermost, which has the same moves.
        if (isShown("num_bar"))
            tap(nextLudoTap(room(), ownSeat(), true));
    }

    // Drives the game from the first throw to the result. With STEP at 0.2, the limit of 100'000
    // steps stands for 20'000 seconds of game time, so a stuck game fails instead of hanging.
    // Being in trust means that the server has taken over the seat, which would let the game
    // finish without our taps, hence the check on every round.
    void playToTheResult()
    {
        ASSERT_EQ(std::ssize(all<LDChess>()), room().seatCount() * 4);
        for (int steps = 0; !room().isSettled(); ++steps) {
            ASSERT_LT(steps, 100'000);
            ASSERT_FALSE(room().isInTrust(ownSeat())) << "a tap did not reach the server";
            // Squares are compared in the throw phase, when no chosen move is pending on the
            // server.
            if (position().phase == LDPhase::Throw) {
                ASSERT_NO_FATAL_FAILURE(expectPiecesOnTheServersSquares());
            }
            tapOwnMove();
            step(STEP);
        }
        // Gives the last move and the result time to appear before the final comparison.
        advance(1);
        expectPiecesOnTheServersSquares();
        ASSERT_TRUE(isShown("againBtn"));
    }

    // Turns the seat's index in the ranking, 0 for the winner, into its prize under the room's
    // terms. It makes the coin checks hold whether this player wins or loses.
    int ownPrize()
    {
        const std::vector<int> ranking = standin::ludoRanking(position());
        return prizeFor(room().terms(),
                        static_cast<int>(std::ranges::find(ranking, ownSeat()) - ranking.begin()));
    }
};

TEST_F(LDLiveGameTest, TwoPlayClassicFromTheHallToTheResultAndAgain)
{
    ASSERT_NO_FATAL_FAILURE(sitDown(2));
    screenshot("live_two");
    ASSERT_NO_FATAL_FAILURE(playToTheResult());
    screenshot("live_two_result");
    // 950 is 95% of the two stakes of 500. The text is expected whoever wins; what this player
    // receives is checked separately through the balance.
    EXPECT_THAT(shownTexts(), Contains("+950"));
    EXPECT_EQ(account().coins, standin::Accounts::STARTING_COINS - 500 + ownPrize());
    const std::int64_t firstRoom = room().id();

    tap("againBtn");
    ASSERT_NO_FATAL_FAILURE(awaitTable());
    EXPECT_NE(room().id(), firstRoom);
    ASSERT_NO_FATAL_FAILURE(playToTheResult());

    tap("backBtn");
    EXPECT_TRUE(advanceUntil([this] { return sceneAs<HallScene>(); }));
}

TEST_F(LDLiveGameTest, FourPlayQuickForTwoPrizesAndAgain)
{
    ASSERT_NO_FATAL_FAILURE(sitDown(4, "btn_quick"));
    // In a quick game the home column is closed until the player's first capture, so the mark has
    // to be there at the start.
    EXPECT_TRUE(isShown("no_entry_0"));
    screenshot("live_four");
    ASSERT_NO_FATAL_FAILURE(playToTheResult());
    screenshot("live_four_result");
    // The room settles as soon as the two paid places are taken. The rules by themselves would
    // play on until three of four players have finished.
    EXPECT_EQ(ludo::finishedPlayers(position().players), 2);
    // Together 9500, which is 95% of the four stakes of 2500.
    EXPECT_THAT(shownTexts(), testing::IsSupersetOf({"+6650", "+2850"}));
    EXPECT_EQ(account().coins, standin::Accounts::STARTING_COINS - 2500 + ownPrize());
    // A copy, since the next lookup finds another room, which must have been opened on equal
    // terms.
    const standin::MatchTerms terms = room().terms();

    tap("againBtn");
    ASSERT_NO_FATAL_FAILURE(awaitTable());
    EXPECT_EQ(room().terms(), terms);
    playToTheResult();
}

TEST_F(LDLiveGameTest, AMasterWinnerHasCapturedAndBroughtAllFourHome)
{
    logIn();
    // Starts at the matching scene with a stake of 5000, bypassing the hall and its panel.
    run(LDMatchScene::createWithInfo(5000, LDGAME_NUM::TWO, LDGAME_MODEL::MASTER, 0));
    ASSERT_NO_FATAL_FAILURE(awaitTable());
    EXPECT_TRUE(isShown("no_entry_0"));
    ASSERT_NO_FATAL_FAILURE(playToTheResult());

    const LD_LOCAL_PLAYER_INFO& winner = position().players.at(standin::ludoRanking(position()).front());
    EXPECT_TRUE(winner.isFighted);
    // Asked with the classic condition on purpose: it wants all four pieces home, whereas a quick
    // game is won with one.
    EXPECT_TRUE(ludo::hasReachedGoal(winner, LDGAME_MODEL::CLASSIC));
}

TEST_F(LDLiveGameTest, ARethrowCostsDiamondsAndReplacesTheDieOnce)
{
    ASSERT_NO_FATAL_FAILURE(sitDown(2));
    awaitOwnThrow();
    tap("seat_0/dice_bg");
    ASSERT_TRUE(advanceUntil([this] { return isShown("rethrow_ring"); }));
    advance(0.3F);
    screenshot("live_rethrow");
    EXPECT_EQ(textOf("txt_cost"), "5");
    EXPECT_TRUE(isShown("seat_0/thrown_die"));

    tap("btn_reset");
    step();
    // The old die has to vanish first. Comparing numbers would not prove a rethrow, as the new die
    // may show the same one.
    EXPECT_FALSE(isShown("seat_0/thrown_die"));
    ASSERT_TRUE(advanceUntil([this] { return isShown("seat_0/thrown_die"); }));
    // The die's node carries its number as tag. Exactly one element means that the new die
    // replaced the old one and was not added to it.
    EXPECT_THAT(position().dice, ElementsAre(node("seat_0/thrown_die").tag()));

    // A second rethrow of the same die is refused by the server, and the balance below shows that
    // it cost nothing.
    tap("btn_reset");
    step();
    EXPECT_THAT(servers().takeRefusals(), ElementsAre(HasSubstr("no rethrow")));
    EXPECT_EQ(account().diamonds, standin::Accounts::STARTING_DIAMONDS - LudoRoom::RETHROW_COST);
}

TEST_F(LDLiveGameTest, TheServerPlaysForAnIdlePlayerUntilTheBoardIsTouched)
{
    ASSERT_NO_FATAL_FAILURE(sitDown(4));
    awaitOwnThrow();
    // Brackets the takeover: no robot after 8.5 seconds of idling, but one after 10.5.
    advance(8.5F);
    EXPECT_FALSE(isShown("robot"));
    advance(2);
    EXPECT_TRUE(isShown("robot"));
    // Long enough for the server to go on playing the seat, which must stay in trust without a
    // touch.
    advance(60);
    screenshot("live_robot");

    tapAt(visibleCentre());
    step();
    EXPECT_FALSE(isShown("robot"));
    EXPECT_FALSE(room().isInTrust(ownSeat()));
}

TEST_F(LDLiveGameTest, WhatIsOutOfTurnOrIllegalIsRefusedAndChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(sitDown(2));
    // Plays normally until this player has a real choice, since a single possible move is made
    // without asking.
    for (int steps = 0; !isOwn(LDPhase::Choice); ++steps) {
        ASSERT_LT(steps, 10'000);
        tapOwnMove();
        step(STEP);
    }
    // A copy, because position() refers to the server's live state and would compare equal to
    // itself.
    const LDLocalPlayers before = position().players;
    const LD_MOVE_DATA move = standin::bestLudoMove(position());

    tap("seat_0/dice_bg");
    // Goes straight to the connection, since the board offers no such move. Piece, die and area
    // come from a legal move and just the target square is swapped, so the target is what gets
    // refused.
    LDWSController::getInstance()->operateSelectChess(move.num, move.chessId, move.area, LDSquare::GOAL_GRID);
    step();

    // Throwing during the choice phase gives the first refusal, the false target the second, in
    // the order they were sent.
    EXPECT_THAT(servers().takeRefusals(), ElementsAre(HasSubstr("out of turn"), HasSubstr("not legal")));
    EXPECT_TRUE(isOwn(LDPhase::Choice));
    EXPECT_EQ(position().players, before);
}

TEST_F(LDLiveGameTest, ChatComesBackAndExitLeadsToTheHall)
{
    ASSERT_NO_FATAL_FAILURE(sitDown(2));
    // Sent past the chat view, so the text on screen can come only from the server's answer.
    LDWSController::getInstance()->sendChatMsg("Good luck");
    advance(0.3F);
    EXPECT_THAT(shownTexts(), Contains("Good luck"));

    tap("btn_setting");
    advance(0.3F);
    tap("btn_exit");
    EXPECT_TRUE(advanceUntil([this] { return sceneAs<HallScene>(); }));
    // The seat must also be given up on the server, not just the scene left.
    EXPECT_EQ(servers().ludo().roomOf(player().getIdx()), nullptr);
}

TEST_F(LDLiveGameTest, TheTableOutlivesAServerThatDropsAndCanStillBeLeft)
{
    ASSERT_NO_FATAL_FAILURE(sitDown(2));
    awaitOwnThrow();
    // Cuts the connection while a throw is awaited, so the tap below has no room to answer it. The
    // settings and the exit must work regardless.
    restartServers();

    tap("seat_0/dice_bg");
    advance(5);
    tap("btn_setting");
    advance(0.3F);
    tap("btn_exit");
    EXPECT_TRUE(advanceUntil([this] { return sceneAs<HallScene>(); }));
}

} // namespace
