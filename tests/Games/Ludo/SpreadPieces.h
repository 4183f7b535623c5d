#pragma once

#include "Games/Ludo/rules/LDSquare.h"
#include "base/Geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

/// Each piece's square, and how far the piece stands from the point of that square.
using PieceOffsets = std::vector<std::pair<LDSquare, engine::Vec2>>;

/// Fails unless a piece alone on its square stands on its point, and pieces that share a square stand side by
/// side along its row: the outer two `reach` points to either side of it, and no two in one place.
inline void expectSpreadOnTheirSquares(const PieceOffsets& pieces, float reach = 7)
{
    constexpr float TOLERANCE = 0.1F;
    std::map<std::pair<int, int>, std::vector<engine::Vec2>> bySquare;
    for (const auto& [square, offset] : pieces)
        bySquare[{square.area, square.grid}].push_back(offset);

    for (auto& [square, offsets] : bySquare) {
        SCOPED_TRACE(testing::Message() << "square " << square.first << ", " << square.second);
        std::ranges::sort(offsets, {}, &engine::Vec2::x);
        const float outer = offsets.size() > 1 ? reach : 0;
        ASSERT_NEAR(offsets.front().x, -outer, TOLERANCE);
        ASSERT_NEAR(offsets.back().x, outer, TOLERANCE);
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            ASSERT_NEAR(offsets[i].y, 0, TOLERANCE);
            if (i > 0) {
                ASSERT_GT(offsets[i].x - offsets[i - 1].x, TOLERANCE) << "two pieces in one place";
            }
        }
    }
}
