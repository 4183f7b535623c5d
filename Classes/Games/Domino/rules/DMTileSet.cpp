/*
 * Builds the full set of tiles and picks the highest double out of a hand.
 */
#include "Games/Domino/rules/DMTileSet.h"

namespace domino {

std::vector<DM_CARD_INFO> tileSet()
{
    std::vector<DM_CARD_INFO> tiles;
    const auto append = [&tiles](int head, int tail) {
        // Ids follow the order of appending: 0-0 is 1, 6-6 is 7, 1-0 is 8 and 6-5 is 28.
        tiles.push_back({.id = static_cast<int>(tiles.size()) + 1, .headNum = head, .tailNum = tail});
    };
    for (int pips = 0; pips <= MAX_PIPS; ++pips)
        append(pips, pips);
    for (int tail = 0; tail < MAX_PIPS; ++tail)
        for (int head = tail + 1; head <= MAX_PIPS; ++head)
            append(head, tail);
    return tiles;
}

std::optional<DM_CARD_INFO> highestDouble(std::span<const DM_CARD_INFO> hand)
{
    std::optional<DM_CARD_INFO> highest;
    // Among doubles a higher id means more pips. A hand without doubles gives an empty result.
    for (const DM_CARD_INFO& tile : hand)
        if (tile.isDouble() && (!highest || tile.id > highest->id))
            highest = tile;
    return highest;
}

} // namespace domino
