#pragma once

#include "Games/Domino/rules/DMTileSet.h"

#include <algorithm>

/// The tile with these pips, the larger number first.
inline DM_CARD_INFO tile(int head, int tail, int side = 0, int deskSort = 0)
{
    const auto set = domino::tileSet();
    DM_CARD_INFO found = *std::ranges::find_if(
        set, [=](const DM_CARD_INFO& each) { return each.headNum == head && each.tailNum == tail; });
    found.side = side;
    found.deskSort = deskSort;
    return found;
}
