#pragma once

namespace domino {

/// How the tiles of a hand are spread: the first stands at `start`, and each takes its width plus `gap`.
struct HandSpacing {
    /// Negative when the tiles overlap.
    float gap = 0;
    float start = 0;
};

/// Centres `count` tiles in a hand area, at most `maxGap` apart, overlapping them when they are too many.
HandSpacing getHandView(int tileWidth, int count, int maxGap, int seat, int areaWidth);

} // namespace domino
