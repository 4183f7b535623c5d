#pragma once

#include "Games/Ludo/LDGameTypes.h"
#include "Games/Ludo/rules/LDRecords.h"
#include "Games/Ludo/rules/LDSquare.h"

/// What a game is waiting for.
enum class LDPhase {
    Throw,  ///< the current player, to throw
    Roll,   ///< the die, to come to rest
    Choice, ///< the current player, to choose a move
    Walk,   ///< a piece, to arrive
    Over,
};

/// A Ludo game at one moment.
struct LDPosition {
    LDLocalPlayers players{};
    /// Every model but Quick is played by the Classic rules.
    LDGAME_MODEL model = LDGAME_MODEL::CLASSIC;
    /// The `idx` of the player whose turn it is.
    int currId = 0;
    /// That player's unused dice, in the order thrown.
    std::vector<int> dice{};
    LDPhase phase = LDPhase::Over;
    /// Where the walking piece will arrive.
    LDSquare destination{};
    /// Closes each home column until its player has captured, whatever the model, as at a Master table.
    bool demandsCapture = false;

    LD_LOCAL_PLAYER_INFO& current() { return players.at(currId); }
    const LD_LOCAL_PLAYER_INFO& current() const { return players.at(currId); }
};

namespace ludo {

constexpr int MIN_PLAYERS = 2;

inline LDSquare squareOf(const LD_CHESS_INFO& piece)
{
    return {piece.chessArea, piece.gridPos};
}

/// A colour's four pieces, in their yard.
std::vector<LD_CHESS_INFO> yardPieces(int colour);

/// Completes the players of a new game: two sit opposite each other, and all get their pieces.
LDLocalPlayers seatPlayers(LDLocalPlayers players);

/// The current player's moves, die by die and piece by piece; equal dice give equal moves.
std::vector<LD_MOVE_DATA> legalMoves(const LDPosition& position);

/// Whether the player has brought home what the model asks for: one piece in Quick, else all four.
bool hasReachedGoal(const LD_LOCAL_PLAYER_INFO& player, LDGAME_MODEL model);

/// How many players have finished, which is also the rank of the next to finish.
int finishedPlayers(const LDLocalPlayers& players);

/// Whether play can have led to this position. The rules take only positions that pass this test.
bool isPlayable(const LDPosition& position);

} // namespace ludo
