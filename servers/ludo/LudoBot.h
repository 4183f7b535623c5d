#pragma once

#include "Games/Ludo/rules/LDPosition.h"

namespace standin {

/// The current player's best move: a capture, else the goal, leaving the yard, shelter or the lead.
/// The position must have a legal move.
LD_MOVE_DATA bestLudoMove(const LDPosition& position);

/// Every player's `idx`: those who have finished in their order, then the others by how far they have come.
std::vector<int> ludoRanking(const LDPosition& position);

} // namespace standin
