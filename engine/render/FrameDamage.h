#pragma once

#include "render/DrawList.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

/// A box of whole pixels, counted from the bottom left as GL counts them; the far edges are excluded.
struct PixelBox {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    bool isEmpty() const { return right <= left || top <= bottom; }
    int width() const { return right - left; }
    int height() const { return top - bottom; }
    long long area() const { return isEmpty() ? 0 : static_cast<long long>(width()) * height(); }
    bool overlaps(const PixelBox& other) const;
    PixelBox unitedWith(const PixelBox& other) const;
    PixelBox intersection(const PixelBox& other) const;
    bool operator==(const PixelBox&) const = default;
};

/// Where a list's world points land in a frame buffer of so many pixels.
class PixelMapping {
public:
    PixelMapping(Rect screen, int widthPx, int heightPx);

    /// Every pixel of the frame that the triangle (or polygon) may touch; none when a corner is not finite.
    std::optional<PixelBox> boundsOf(std::span<const DrawList::Vertex> corners) const;
    /// How many pixels the triangles cover, counting those off the frame and where they overlap.
    double areaOf(std::span<const DrawList::Vertex> triangles) const;
    PixelBox frame() const { return {0, 0, widthPx_, heightPx_}; }

private:
    Rect screen_;
    int widthPx_;
    int heightPx_;
};

/// A few boxes that hold every damaged pixel. Boxes that lie close are merged, since each one costs a
/// pass over the list.
class DamageRegion {
public:
    /// Most boxes kept apart.
    static constexpr std::size_t mostBoxes = 6;

    void add(const PixelBox& box);
    std::span<const PixelBox> boxes() const { return boxes_; }
    long long area() const;
    bool isEmpty() const { return boxes_.empty(); }

private:
    void mergeClosestPair();

    std::vector<PixelBox> boxes_;
};

/// The pixels in which `next` may differ from `last`, when both are drawn on `mapping`'s frame.
///
/// Both lists are read as sequences of triangles, each with its material and masks. Those of `next` that
/// are matched, in order, by identical ones of `last` are kept; every other triangle of either list
/// damages its bounds. Outside the damage the same triangles then cover each pixel in the same order,
/// so it keeps its colour. A change of screen, scale or clearing damages the whole frame.
DamageRegion damageBetween(const DrawList& last, const DrawList& next, const PixelMapping& mapping);

} // namespace engine
