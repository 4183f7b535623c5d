/*
 * Exercises the rules of a turn as pure functions from position to position, without scenes or
 * server. Each throw or chosen move is followed by settle, which makes a move that is the only one
 * possible and passes the turn on when nothing is left to do. Tests therefore often give just dice
 * and find the pieces already moved. Colours 0, 1 and 2 own the pieces numbered from 101, 201 and
 * 301.
 */
#include "Games/Ludo/Positions.h"

#include <gmock/gmock.h>

#include <functional>
#include <random>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The dice are thrown by whoever is on turn, so one list can run across several players. Each
// throw needs a position that awaits one, so a list must not go on past a point where a choice is
// due.
LDPosition afterThrows(LDPosition position, std::initializer_list<int> dice)
{
    for (const int die : dice)
        position = ludo::settle(ludo::throwDie(position, die).position);
    return position;
}

// Looks the move up among the legal ones, so a test names just piece and die. If there is none,
// the test fails but goes on with the unchanged position.
LDPosition afterMove(const LDPosition& position, int chessId, int die)
{
    for (const LD_MOVE_DATA& move : ludo::legalMoves(position)) {
        if (move.chessId == chessId && move.num == die)
            return ludo::settle(ludo::chooseMove(position, move).position);
    }
    ADD_FAILURE() << "piece " << chessId << " cannot use a " << die;
    return position;
}

TEST(LudoTurn, ASixBringsAPieceOutAndTheOtherDieThenMovesIt)
{
    LDPosition position = afterThrows(positionOf(2), {6, 4});
    // Four moves, one for each yard piece with the 6; the 4 is of no use until a piece is out.
    EXPECT_THAT(ludo::legalMoves(position), testing::SizeIs(4));
    // Using the 4 on a piece still in the yard is illegal, and an illegal move yields no events.
    EXPECT_THAT(ludo::chooseMove(position, {102, LD_NO_LINK, 0, 6, 4}).events, IsEmpty());

    position = afterMove(position, 102, 6);

    // The 6 puts the piece on grid 2. It is then the only one that can use the 4, so settle moves
    // it on to 6 and the turn ends.
    EXPECT_EQ(squareOfPiece(position.players, 102), (LDSquare{0, 6}));
    EXPECT_EQ(position.currId, 1);
    // Two players sit opposite each other, so seat 1 has colour 2.
    EXPECT_EQ(position.current().sitNum, 2);
}

TEST(LudoTurn, ThreeSixesForfeitTheTurnEvenWhenOneWasLeftFromBeforeACapture)
{
    // The 2 takes 101 from grid 3 to 5, where it captures 301. The capture earns a throw while the
    // first 6 is still unused.
    LDPosition position = afterThrows(positionOf(2, {{101, {0, 3}}, {301, {0, 5}}}), {6, 2});
    position = afterMove(position, 101, 2);
    EXPECT_EQ(squareOfPiece(position.players, 301), (LDSquare{2, 301}));
    EXPECT_EQ(position.phase, LDPhase::Throw);
    EXPECT_THAT(position.dice, ElementsAre(6));

    // Together with the 6 kept, these make three. All are lost and 101 stays where the capture
    // left it.
    position = afterThrows(position, {6, 6});

    EXPECT_EQ(position.currId, 1);
    EXPECT_THAT(position.dice, IsEmpty());
    EXPECT_EQ(squareOfPiece(position.players, 101), (LDSquare{0, 5}));
}

TEST(LudoTurn, BlocksSafeSquaresAndCaptures)
{
    // Piece 101 starts on grid 7. Two pieces of one owner on grid 9 form a block: a 2 cannot land
    // there, a 4 passes to 11. Grid 10 is a safe square, where even a pair can be joined and
    // nobody is captured. Pieces of different owners form no block.
    const struct {
        const char* story;
        std::map<int, LDSquare> opponents;
        int die;
        int reachedGrid;
        std::vector<int> captured;
    } cases[] = {
        {"a block refuses the landing", {{201, {0, 9}}, {202, {0, 9}}}, 2, 7, {}},
        {"a block can be jumped", {{201, {0, 9}}, {202, {0, 9}}}, 4, 11, {}},
        {"a safe square is shared", {{201, {0, 10}}, {202, {0, 10}}}, 3, 10, {}},
        {"of two opponents the first loses its piece", {{201, {0, 9}}, {301, {0, 9}}}, 2, 9, {201}},
    };
    // Taken by value, since the table is const and 101 is added to the pieces.
    for (auto [story, pieces, die, reachedGrid, captured] : cases) {
        SCOPED_TRACE(story);
        pieces[101] = {0, 7};
        const LDPosition position = afterThrows(positionOf(3, pieces), {die});

        EXPECT_EQ(squareOfPiece(position.players, 101).grid, reachedGrid);
        // A capture earns another throw, so the turn stays with seat 0; otherwise it passes on.
        EXPECT_EQ(position.currId, captured.empty() ? 1 : 0);
        for (const auto& [id, square] : pieces)
            EXPECT_EQ(squareOfPiece(position.players, id).isYard(), std::ranges::count(captured, id) == 1);
    }
}

TEST(LudoTurn, AQuickGameOpensTheHomeColumnWithACaptureAndEndsWithOnePiece)
{
    const LDPosition opening = positionOf(2, {{101, {3, 11}}, {301, {3, 12}}}, LDGAME_MODEL::QUICK);
    // Without a capture the column is closed, so a 3 jumps 301 and runs past the entrance to {0,
    // 1}.
    EXPECT_EQ(squareOfPiece(afterThrows(opening, {3}).players, 101), (LDSquare{0, 1}));

    // The 1 captures on {3, 12} and earns a throw; the 4 leads through {0, 0} to {0, -3}. The
    // opponent, all in the yard, can do nothing with a 1, and the 3 reaches the goal at -6.
    const LDPosition end = afterThrows(opening, {1, 4, /* the opponent */ 1, /* again */ 3});

    EXPECT_EQ(end.phase, LDPhase::Over);
    EXPECT_EQ(end.players.at(0).rank, 0);
    // The rank marks the winner here; three pieces are not home.
    EXPECT_FALSE(end.players.at(0).isSuccess);
}

TEST(LudoTurn, TheGoalEarnsAThrowAndTheOthersPlayOnPastAFinishedPlayer)
{
    // Two pieces are home already. The 4 fits just 104, on -2, as 103 on -5 would overshoot.
    LDPosition position = positionOf(3, {{101, {0, -6}}, {102, {0, -6}}, {103, {0, -5}}, {104, {0, -2}}});
    position = afterThrows(position, {4});
    EXPECT_EQ(position.currId, 0);

    position = afterThrows(position, {1});
    EXPECT_TRUE(position.players.at(0).isSuccess);
    EXPECT_EQ(position.currId, 1);

    // Seats 1 and 2 each waste a 1, having no piece out, and the turn returns to 1, skipping the
    // finished seat 0.
    EXPECT_EQ(afterThrows(position, {1, 1}).currId, 1);
}

TEST(LudoTurn, AResumedGameGoesOnFromItsDice)
{
    // Two pieces are on the ring, so a 3 leaves a real choice, while a 6 first calls for another
    // throw. With no dice left the turn counts as over and goes to the next seat.
    const auto resumedWith = [](std::vector<int> dice) {
        LDPosition position = positionOf(2, {{101, {0, 3}}, {102, {0, 4}}});
        position.dice = std::move(dice);
        position = ludo::start(position, false).position;
        return std::pair(position.currId, position.phase);
    };
    EXPECT_EQ(resumedWith({3}), std::pair(0, LDPhase::Choice));
    EXPECT_EQ(resumedWith({6}), std::pair(0, LDPhase::Throw));
    EXPECT_EQ(resumedWith({}), std::pair(1, LDPhase::Throw));
}

TEST(LudoTurn, PositionsThatPlayCannotLeadToAreRecognised)
{
    // Each entry spoils one thing in a fresh two-player position, so a failure names the check
    // that is missing.
    const std::pair<const char*, std::function<void(LDPosition&)>> damages[] = {
        {"no such current player", [](LDPosition& p) { p.currId = 2; }},
        {"a die of 9", [](LDPosition& p) { p.dice = {9}; }},
        {"one player", [](LDPosition& p) { p.players.erase(1); }},
        {"a seat twice", [](LDPosition& p) { (p.players[1] = p.players[0]).idx = 1; }},
        {"no such seat", [](LDPosition& p) { p.players[1].sitNum = 2'000'000'000; }},
        {"three pieces", [](LDPosition& p) { p.players[0].chesses.pop_back(); }},
        {"off the board", [](LDPosition& p) { p.players[0].chesses[0].gridPos = 13; }},
        {"another's home column",
         [](LDPosition& p) {
             // Piece 101 has colour 0, so the column of area 1 is closed to it.
             p = positionOf(2, {{101, {1, -2}}});
         }},
        {"a closed home column",
         [](LDPosition& p) {
             // The same square is open to this piece in a classic game; in a quick one it needs a
             // capture first.
             p = positionOf(2, {{101, {0, -2}}}, LDGAME_MODEL::QUICK);
         }},
        {"a rank not earned", [](LDPosition& p) { p.players[0].rank = 0; }},
    };
    for (const auto& [name, damage] : damages) {
        LDPosition position = positionOf(2);
        damage(position);
        EXPECT_FALSE(ludo::isPlayable(position)) << name;
    }
}

// Takes the remainder instead of a standard distribution, whose results may differ between
// libraries, so a seed replays the same game everywhere. In the choice phase there must be a legal
// move, or the remainder would divide by zero.
ludo::Step randomStep(const LDPosition& position, std::mt19937& random)
{
    if (position.phase == LDPhase::Throw)
        return ludo::throwDie(position, static_cast<int>(random() % ludo::SIX) + 1);
    const std::vector<LD_MOVE_DATA> moves = ludo::legalMoves(position);
    return ludo::chooseMove(position, moves.at(random() % moves.size()));
}

TEST(LudoTurn, RandomGamesEndWithEveryPieceOnItsPathAndNoRankGivenTwice)
{
    constexpr int PATIENCE = 20'000;
    for (unsigned seed = 0; seed < 24; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        // Seeds 0 to 23 cover 2, 3 and 4 players in both modes, four games each; seed 5 gives four
        // players in a quick game.
        const int players = 2 + static_cast<int>(seed % 3);
        LDPosition position = positionOf(players, {}, seed % 2 ? LDGAME_MODEL::QUICK : LDGAME_MODEL::CLASSIC);

        for (int steps = 0; position.phase != LDPhase::Over; ++steps) {
            ASSERT_LT(steps, PATIENCE);
            position = ludo::settle(randomStep(position, random).position);
            ASSERT_TRUE(ludo::isPlayable(position));
        }
        // The game is over when one player is left unfinished.
        EXPECT_EQ(ludo::finishedPlayers(position.players), players - 1);
    }
}

} // namespace
