/*
 * Checks where the board puts its squares and pieces: first the pure mapping from square to point,
 * then a shown board, and last a single piece that walks. The expected places come from
 * ludo::boardPoint, which the first test pins to literal numbers, so the later tests rest on it.
 * The walk is judged by the notifications that the piece sends and by where it stops.
 */
#include "Games/Ludo/board/LDBoard.h"
#include "Games/Ludo/board/LDBoardGeometry.h"
#include "Games/Ludo/board/LDMoveEndKeys.h"
#include "Games/Ludo/rules/LDPosition.h"
#include "core/NotificationNames.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace {

using LDBoardTest = GameTest;
using testing::ElementsAre;

TEST(LudoGeometry, SquaresAreTurnedFromAreaToAreaAndYardsAreMirrored)
{
    // Outside the yards the numbers are multiples of a 48.4 point square, measured from the
    // centre: 338.8 is seven squares and 242 is five. In a home column, grid -n lies 7 - n squares
    // out, so -3 gives 193.6 and -6 gives 48.4.
    const std::pair<LDSquare, Vec2> places[] = {
        {{0, 12}, {-338.8F, -48.4F}}, {{1, 1}, {-338.8F, 48.4F}}, {{2, 2}, {48.4F, 290.4F}},
        {{3, 10}, {48.4F, -242}},     {{1, -3}, {-193.6F, 0}},    {{3, -6}, {48.4F, 0}},
        {{1, 203}, {-260, 264}},      {{3, 102}, {172, -174}},
    };
    for (const auto& [square, point] : places)
        EXPECT_LT((ludo::boardPoint(square).value() - point).length(), 0.001F)
            << square.area << "," << square.grid;
    EXPECT_FALSE(ludo::boardPoint({0, 13}) || ludo::boardPoint({0, 105}) || ludo::boardPoint({4, 0}));
}

TEST_F(LDBoardTest, HoweverItIsTurnedEachYardLiesUnderThePiecesOfItsColour)
{
    for (int own = 0; own < LDSquare::AREAS; ++own) {
        run(make<Scene>());
        LDBoard& board = show(make<LDBoard>(own));
        board.setPosition(visibleCentre());
        board.addPieces(0, ludo::yardPieces(own), LDBoard::Owner::Own);

        const Node& picture = node("checker_board");
        const Vec2 squaresCentre = picture.size().centre() + Vec2{0, 4};
        // toWorld carries the picture's own turn, so this point follows the drawn square, while
        // the piece is placed by the board; the two agree just when both are turned alike.
        const Vec2 start =
            picture.toWorld(squaresCentre + ludo::boardPoint({own, LDSquare::START_GRID}).value());
        board.movePiece(ludo::pieceId(own, 1), own, LDSquare::START_GRID, 0, 0, LD_NO_LINK);
        advance(0.2F);

        EXPECT_LT(
            (node("chess_" + std::to_string(ludo::pieceId(own, 1))).worldBounds().centre() - start).length(),
            0.01F);
    }
}

TEST_F(LDBoardTest, ThePiecesOfAColourDrawTogetherThoughTheirHalosLieBetweenThem)
{
    LDBoard& board = show(make<LDBoard>(0));
    board.setPosition(visibleCentre());
    for (int colour = 0; colour < LDSquare::AREAS; ++colour)
        board.addPieces(colour, ludo::yardPieces(colour), LDBoard::Owner::Shared);
    // At rest a halo peeks out from under its piece.
    board.setChessStatus(false);

    DrawList list;
    stage().record(list);
    const auto drawsPieces = [](const DrawList::Batch& batch) {
        return batch.material.texture && batch.material.texture->path().find("/chess_") != std::string::npos;
    };
    // A piece's halo peeks out beside its neighbour in the yard, which may keep one piece apart.
    EXPECT_LE(std::ranges::count_if(list.batches(), drawsPieces), 2 * LDSquare::AREAS);
}

TEST_F(LDBoardTest, APieceJoinsTwoRequestsIntoOneWalkAndIgnoresASquareThatItCannotReach)
{
    LDChess& piece = show(LDChess::createWithInfo(0, {.chessId = 101, .chessArea = 3, .gridPos = 9}));
    std::vector<int> usedDice;
    std::vector<int> gridsLeft;
    piece.observe(notifications::LD_USED_NUM, [&](Value& die) { usedDice.push_back(die.asInt()); });
    piece.observe(notifications::LD_CHESS_MOVE_END,
                  [&](Value& walk) { gridsLeft.push_back(walk[ld_move_end::PRE_GRID].asInt()); });

    // Two squares on from grid 9, then 12, area 0's grid 0, -1 and -2, which makes four: hence the
    // dice 2 and 4. One end is reported, and it names grid 11, where the second request began.
    piece.chessMove(3, 11, 0, 0, LD_NO_LINK);
    step();
    piece.chessMove(0, -2, 0, 0, LD_NO_LINK);
    piece.chessMove(2, -3, 0, 0, LD_NO_LINK);
    piece.chessMove(7, 1, 0, 0, LD_NO_LINK);
    piece.chessMove(0, 109, 0, 0, LD_NO_LINK);
    advance(1.1F);

    EXPECT_THAT(usedDice, ElementsAre(2, 4));
    EXPECT_THAT(gridsLeft, ElementsAre(11));
    EXPECT_EQ(piece.position(), ludo::boardPoint({0, -2}));
}

} // namespace
