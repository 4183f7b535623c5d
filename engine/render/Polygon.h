#pragma once

// The shapes that the draw list cuts. For the draw list's own use.

#include "render/DrawList.h"

#include <array>
#include <cmath>

namespace engine {

/// A convex polygon: a triangle or a quad, and the corners that cutting it to a rectangle adds.
class Polygon {
public:
    using Vertex = DrawList::Vertex;

    explicit Polygon(std::span<const Vertex> corners = {})
    {
        for (const Vertex& corner : corners)
            add(corner);
    }

    std::span<const Vertex> corners() const { return {corners_.data(), count_}; }

    Polygon within(Rect rect) const
    {
        return cut(&Vec2::x, rect.x, 1)
            .cut(&Vec2::x, rect.right(), -1)
            .cut(&Vec2::y, rect.y, 1)
            .cut(&Vec2::y, rect.top(), -1);
    }

    /// The part whose coordinate `axis` lies on the given side of `limit`.
    Polygon cut(float Vec2::*axis, float limit, float side) const
    {
        Polygon kept;
        for (std::size_t i = 0; i < count_; ++i) {
            const Vertex& from = corners_[i];
            const Vertex& to = corners_[(i + 1) % count_];
            const float fromDepth = (from.position.*axis - limit) * side;
            const float toDepth = (to.position.*axis - limit) * side;
            if (fromDepth >= 0)
                kept.add(from);
            if (fromDepth * toDepth < 0) {
                const float share = fromDepth / (fromDepth - toDepth);
                Vertex crossing{from.position + (to.position - from.position) * share,
                                from.uv + (to.uv - from.uv) * share};
                crossing.position.*axis = limit;
                kept.add(crossing);
            }
        }
        return kept;
    }

private:
    void add(const Vertex& corner)
    {
        if (count_ < corners_.size())
            corners_[count_++] = corner;
    }

    std::array<Vertex, 8> corners_;
    std::size_t count_ = 0;
};

/// Empty when a corner is not a finite point.
inline Rect boundsOf(std::span<const DrawList::Vertex> corners)
{
    Vec2 least = corners.front().position;
    Vec2 most = least;
    for (const DrawList::Vertex& corner : corners) {
        if (!std::isfinite(corner.position.x + corner.position.y))
            return {};
        least = {std::min(least.x, corner.position.x), std::min(least.y, corner.position.y)};
        most = {std::max(most.x, corner.position.x), std::max(most.y, corner.position.y)};
    }
    return {least.x, least.y, most.x - least.x, most.y - least.y};
}

inline bool encloses(Rect outer, Rect inner)
{
    return outer.contains(inner.origin()) && outer.contains({inner.right(), inner.top()});
}

/// Appends the convex polygon as triangles that share its first corner.
inline void appendFan(std::vector<DrawList::Vertex>& triangles, std::span<const DrawList::Vertex> corners)
{
    for (std::size_t i = 2; i < corners.size(); ++i)
        triangles.insert(triangles.end(), {corners[0], corners[i - 1], corners[i]});
}

} // namespace engine
