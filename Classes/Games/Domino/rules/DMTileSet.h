#pragma once

#include "Games/Domino/rules/DMCardInfo.h"

#include <optional>
#include <span>
#include <vector>

namespace domino {

constexpr int MAX_PIPS = 6;

/// The 28 tiles in the order of their ids: the doubles, then the singles by tail and by head.
std::vector<DM_CARD_INFO> tileSet();

/// The highest double of a hand, which opens a game of "Drew Game".
std::optional<DM_CARD_INFO> highestDouble(std::span<const DM_CARD_INFO> hand);

} // namespace domino
