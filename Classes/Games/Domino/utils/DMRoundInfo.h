#pragma once

#include <string>
#include <vector>

/// One player's line of a round's result or of the game's.
struct DM_ROUND_INFO {
    int playerId = 0;
    std::string nickName;
    /// The score so far, this round included.
    int total = 0;
    int roundScore = 0;
    int exp = 0;
    /// The tiles left in the hand.
    std::vector<int> dominoIds;
};
