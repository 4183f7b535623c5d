/*
 * Computes rotations, bounding boxes and inverses of affine transforms, where x becomes a*x + c*y
 * + tx and y becomes b*x + d*y + ty.
 */
#include "base/Geometry.h"

#include <numbers>

namespace engine {

Affine Affine::rotation(float degreesClockwise)
{
    const double radians = degreesClockwise * std::numbers::pi / 180;
    const auto cosine = static_cast<float>(std::cos(radians));
    const auto sine = static_cast<float>(std::sin(radians));
    // Clockwise where y points up: 90 degrees take (1, 0) to (0, -1).
    return {cosine, -sine, sine, cosine, 0, 0};
}

Rect Affine::bounds(Rect rect) const
{
    const Vec2 middle = apply(rect.centre());
    // Absolute values make the box cover every corner: 4 by 2 turned by 90 degrees gives 2 by 4.
    const float width = std::abs(a * rect.width) + std::abs(c * rect.height);
    const float height = std::abs(b * rect.width) + std::abs(d * rect.height);
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

std::optional<Affine> Affine::inverse() const
{
    const float det = a * d - b * c;
    // Also turns away subnormal, infinite and NaN determinants.
    if (!std::isnormal(det))
        return std::nullopt;
    return Affine{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace engine
