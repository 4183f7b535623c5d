#pragma once

#include "Games/Ludo/rules/LDPosition.h"

#include <variant>

/// The course of a game. Each function takes a position and gives the next one at which the game
/// waits, with what happened on the way. A call that the position is not waiting for changes nothing.
namespace ludo {

struct ThrowAsked {
    int idx;
};

struct DieThrown {
    int idx;
    int num;
};

/// The player has two or more moves.
struct ChoiceAsked {
    int idx;
    std::vector<LD_MOVE_DATA> moves;
};

/// A piece sets out, by a move or, once captured, for its yard.
struct PieceMoved {
    int chessId;
    LDSquare to;
};

/// The piece that player `idx` captured is back in its yard.
struct CaptureDone {
    int idx;
};

struct PlayerFinished {
    int idx;
    int rank;
};

/// At most one player has not finished.
struct GameOver {};

using Event =
    std::variant<ThrowAsked, DieThrown, ChoiceAsked, PieceMoved, CaptureDone, PlayerFinished, GameOver>;

struct Step {
    LDPosition position;
    std::vector<Event> events{};
};

/// Starts or resumes play, with a throw or else with the position's dice as if just thrown.
Step start(LDPosition position, bool withThrow);

/// The current player throws `die`.
Step throwDie(LDPosition position, int die);

/// The die has come to rest: another throw, a choice, the only move, or the next player's turn.
Step endRoll(LDPosition position);

/// The current player chooses one of the legal moves.
Step chooseMove(LDPosition position, const LD_MOVE_DATA& move);

/// The walking piece has arrived: a capture, a finish, a bonus throw or the remaining dice.
Step endWalk(LDPosition position);

/// The position once every roll and walk has ended, so that it waits for a player or is over.
LDPosition settle(LDPosition position);

} // namespace ludo
