/*
 * Spreads a hand over its area, centred when the tiles fit and overlapped from margin to margin
 * when they do not.
 */
#include "Games/Domino/rules/DMHandSpacing.h"

#include <algorithm>

namespace domino {

HandSpacing getHandView(int tileWidth, int count, int maxGap, int seat, int areaWidth)
{
    if (count <= 0)
        return {};

    const auto tile = static_cast<float>(tileWidth);
    const auto tiles = static_cast<float>(count);
    const auto area = static_cast<float>(areaWidth);
    if (count > 1 && areaWidth / count < tileWidth) {
        const float margin = seat == 0 ? 1 : 5;
        // Seven tiles of 100 in 600 at seat 0: the gap is 498 / 6 - 100 = -17, and the last tile
        // ends at 599.
        return {(area - 2 * margin - tile) / (tiles - 1) - tile, margin};
    }
    const float gap = std::min(static_cast<float>(maxGap), (area - tile / 2) / tiles - tile);
    return {gap, (area - (gap + tile) * tiles) / 2};
}

} // namespace domino
