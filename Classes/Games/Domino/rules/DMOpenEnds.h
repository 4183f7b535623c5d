#pragma once

#include "Games/Domino/rules/DMCardInfo.h"

#include <span>
#include <vector>

namespace domino {

/// An end of the desk that a tile may join.
struct OpenEnd {
    int deskSort = 0;
    /// The tile that lies at this end.
    int tileId = 0;
    int pip = 0;

    constexpr bool operator==(const OpenEnd&) const = default;
};

/// The pip that a tile shows towards the front end; 0 when its side is unknown.
int getListFront(const DM_CARD_INFO& tile);
/// The pip that a tile shows towards the back end; 0 when its side is unknown.
int getListLast(const DM_CARD_INFO& tile);

/// Those of `ends` whose pip the tile carries, in their order.
std::vector<OpenEnd> fittingEnds(const DM_CARD_INFO& tile, std::span<const OpenEnd> ends);

/// The tile with the `side` and `deskSort` of a round's first play.
DM_CARD_INFO asLead(DM_CARD_INFO tile);
/// The tile with the `side` and `deskSort` that make it touch an end that it fits with the equal pip.
DM_CARD_INFO laidAgainst(DM_CARD_INFO tile, const OpenEnd& end);

} // namespace domino
