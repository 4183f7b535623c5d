/*
 * Turns the pips of a tile and the ends of the desk into `side` and `deskSort`, and reads the
 * outward pips back from `side`.
 */
#include "Games/Domino/rules/DMOpenEnds.h"

#include <algorithm>
#include <iterator>

namespace domino {
namespace {

int opposite(int end)
{
    if (end == TOP || end == BOTTOM)
        return end == TOP ? BOTTOM : TOP;
    return end == FRONT ? BACK : FRONT;
}

int pipTowards(const DM_CARD_INFO& tile, int end)
{
    // Without a known side neither half can be said to point to the end, and 0 is then the answer,
    // which is also the pip of a blank half.
    if (tile.side < TOP || tile.side > BACK)
        return 0;
    return tile.side == end ? tile.headNum : tile.tailNum;
}

} // namespace

int getListFront(const DM_CARD_INFO& tile)
{
    return pipTowards(tile, FRONT);
}

int getListLast(const DM_CARD_INFO& tile)
{
    return pipTowards(tile, BACK);
}

std::vector<OpenEnd> fittingEnds(const DM_CARD_INFO& tile, std::span<const OpenEnd> ends)
{
    std::vector<OpenEnd> fitting;
    std::ranges::copy_if(ends, std::back_inserter(fitting), [&tile](const OpenEnd& end) {
        return end.pip == tile.headNum || end.pip == tile.tailNum;
    });
    return fitting;
}

DM_CARD_INFO asLead(DM_CARD_INFO tile)
{
    return laidAgainst(tile, {.deskSort = FRONT, .pip = tile.tailNum});
}

DM_CARD_INFO laidAgainst(DM_CARD_INFO tile, const OpenEnd& end)
{
    tile.deskSort = end.deskSort;
    if (tile.isDouble())
        tile.side = TOP;
    else
        tile.side = tile.tailNum == end.pip ? end.deskSort : opposite(end.deskSort);
    return tile;
}

} // namespace domino
