#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

/// A point or an offset, in points, with y upwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const { return std::hypot(x, y); }

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
};

/// An upright rectangle, given by its corner of least x and y.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool isEmpty() const { return size().isEmpty(); }

    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr bool overlaps(Rect other) const { return !intersection(other).isEmpty(); }

    /// The area common to both; empty when they lie apart.
    constexpr Rect intersection(Rect other) const
    {
        const float left = std::max(x, other.x);
        const float bottom = std::max(y, other.y);
        return {left, bottom, std::max(0.0F, std::min(right(), other.right()) - left),
                std::max(0.0F, std::min(top(), other.top()) - bottom)};
    }

    /// The least box that holds both.
    constexpr Rect unitedWith(Rect other) const
    {
        const float left = std::min(x, other.x);
        const float bottom = std::min(y, other.y);
        return {left, bottom, std::max(right(), other.right()) - left, std::max(top(), other.top()) - bottom};
    }

    constexpr bool operator==(const Rect&) const = default;
};

/// A 2D transform: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static constexpr Affine translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Affine scaling(Vec2 by) { return {by.x, 0, 0, by.y, 0, 0}; }
    static Affine rotation(float degreesClockwise);

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the transformed rectangle.
    Rect bounds(Rect rect) const;
    /// None when the transform flattens the plane, as a scale of zero does.
    std::optional<Affine> inverse() const;
    /// Whether text under this transform would read as in a mirror.
    constexpr bool isMirrored() const { return a * d - b * c < 0; }

    /// The transform that applies `inner` first and then this one.
    constexpr Affine operator*(const Affine& inner) const
    {
        const Vec2 shift = apply({inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                shift.x,
                shift.y};
    }
    constexpr bool operator==(const Affine&) const = default;
};

} // namespace engine
