/*
 * Works out which moves a position allows and whether a position is sound enough to be played on.
 * legalMoves tries each die on each piece of the current player, with the functions of LDSquare.h
 * for the walk and checkCanMove for the landing. isPlayable goes through the players, seats,
 * pieces, dice and ranks, and the turn code relies on what it checks.
 */
#include "Games/Ludo/rules/LDPosition.h"

#include <algorithm>
#include <set>
#include <utility>

namespace ludo {
namespace {

constexpr int OPPOSITE_SEAT = 2;
constexpr int PIECES_OF_A_BLOCK = 2;

bool homeIsOpen(const LD_LOCAL_PLAYER_INFO& player, LDGAME_MODEL model)
{
    return model != LDGAME_MODEL::QUICK || player.isFighted;
}

/// The current player cannot land on another player's block, unless the square is safe.
bool checkCanMove(const LDPosition& position, LDSquare target)
{
    // Only the landing square counts, so a piece may pass over a block. A single opposing piece
    // does not stop the move, nor do two that belong to different players.
    return target.isSafe() || std::ranges::none_of(position.players, [&](const auto& entry) {
               return entry.first != position.currId &&
                      std::ranges::count(entry.second.chesses, target, squareOf) >= PIECES_OF_A_BLOCK;
           });
}

bool standsOnItsPath(const LD_CHESS_INFO& piece, const LD_LOCAL_PLAYER_INFO& owner, LDGAME_MODEL model)
{
    const LDSquare square = squareOf(piece);
    // A yard piece must wait in its own slot: for sitNum 1, slot 3 has the id (1 + 1) * 100 + 3 =
    // 203, so that piece may only be at area 1, grid 203.
    if (square.isYard())
        return square == LDSquare{owner.sitNum, piece.chessId};
    if (!square.exists())
        return false;
    if (square.isHome())
        return square.area == owner.sitNum && homeIsOpen(owner, model);
    // Only a piece that has gone round a closed home column comes to the square before its start.
    return square != LDSquare{owner.sitNum, LDSquare::START_GRID - 1} || model == LDGAME_MODEL::QUICK;
}

bool areDice(const std::vector<int>& values)
{
    return std::ranges::all_of(values, [](int value) { return value >= 1 && value <= SIX; });
}

bool isSoundPlayer(const LD_LOCAL_PLAYER_INFO& player, LDGAME_MODEL model)
{
    if (player.sitNum < 0 || player.sitNum >= LDSquare::AREAS || !areDice(player.dicNumVec))
        return false;

    const auto isSoundPiece = [&](const LD_CHESS_INFO& piece, const LD_CHESS_INFO& asDealt) {
        return piece.chessId == asDealt.chessId && piece.chessColor == asDealt.chessColor &&
               standsOnItsPath(piece, player, model);
    };
    // The comparison also fails when the number or the order of the pieces differs. A rank must be
    // present exactly when the model's goal has been reached.
    return std::ranges::equal(player.chesses, yardPieces(player.sitNum), isSoundPiece) &&
           hasReachedGoal(player, model) == (player.rank != LD_NO_RANK);
}

bool ranksCountFromZero(const LDLocalPlayers& players)
{
    // With two finished players, ranks 0 and 1 must both occur; 0 and 2, or 0 twice, fail.
    for (int rank = 0; rank < finishedPlayers(players); ++rank) {
        if (std::ranges::none_of(players, [&](const auto& entry) { return entry.second.rank == rank; }))
            return false;
    }
    return true;
}

} // namespace

std::vector<LD_CHESS_INFO> yardPieces(int colour)
{
    std::vector<LD_CHESS_INFO> pieces;
    for (int slot = 1; slot <= LDSquare::YARD_SLOTS; ++slot) {
        const int id = pieceId(colour, slot);
        pieces.push_back({.chessId = id, .chessColor = colour, .chessArea = colour, .gridPos = id});
    }
    return pieces;
}

LDLocalPlayers seatPlayers(LDLocalPlayers players)
{
    for (auto& [idx, player] : players) {
        // The seat is changed before the pieces are made, because their colour, area and ids come
        // from sitNum. In a game of two, idx 1 moves to seat 2; other seats stay as given.
        if (players.size() == MIN_PLAYERS && idx == 1)
            player.sitNum = OPPOSITE_SEAT;
        player.chesses = yardPieces(player.sitNum);
    }
    return players;
}

std::vector<LD_MOVE_DATA> legalMoves(const LDPosition& position)
{
    const LD_LOCAL_PLAYER_INFO& player = position.current();
    // demandsCapture overrides the model, so even a Classic player goes round again until the
    // first capture.
    const bool mayEnterHome = position.demandsCapture ? player.isFighted : homeIsOpen(player, position.model);
    const auto targetOf = mayEnterHome ? getTempPos : getNoFightTempPos;

    std::vector<LD_MOVE_DATA> moves;
    for (const int die : position.dice) {
        for (const LD_CHESS_INFO& piece : player.chesses) {
            const auto target = targetOf(piece.chessColor, squareOf(piece), die);
            if (target && checkCanMove(position, *target))
                moves.push_back({piece.chessId, LD_NO_LINK, target->area, target->grid, die});
        }
    }
    return moves;
}

bool hasReachedGoal(const LD_LOCAL_PLAYER_INFO& player, LDGAME_MODEL model)
{
    // The area is not compared, because a piece leaves the ring only in its own colour's area.
    const auto arrived = std::ranges::count(player.chesses, LDSquare::GOAL_GRID, &LD_CHESS_INFO::gridPos);
    return arrived >= (model == LDGAME_MODEL::QUICK ? 1 : LDSquare::YARD_SLOTS);
}

int finishedPlayers(const LDLocalPlayers& players)
{
    return static_cast<int>(
        std::ranges::count_if(players, [](const auto& entry) { return entry.second.rank != LD_NO_RANK; }));
}

bool isPlayable(const LDPosition& position)
{
    std::set<int> seats;
    for (const auto& [idx, player] : position.players) {
        // The map runs in key order and seats.size() is the number of players already checked, so
        // keys 0, 1, 3 fail at 3, where 2 is due. A seat taken twice fails at the insert.
        const bool isNextInOrder = idx == player.idx && std::cmp_equal(idx, seats.size());
        if (!isNextInOrder || !seats.insert(player.sitNum).second || !isSoundPlayer(player, position.model))
            return false;
    }
    return seats.size() >= MIN_PLAYERS && position.players.contains(position.currId) &&
           areDice(position.dice) && ranksCountFromZero(position.players);
}

} // namespace ludo
