/*
 * Shows a sector of a picture as a triangle fan, built around the centre of a square of half-width
 * 1 and then scaled onto the sprite's box.
 */
#include "scene/RadialProgress.h"

#include <numbers>

namespace engine {
namespace {

/// Where a clock's hand, `turns` past twelve, leaves the square from (-1, -1) to (1, 1).
Vec2 rimPoint(float turns)
{
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 hand{std::sin(angle), std::cos(angle)};
    return hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

} // namespace

void RadialProgress::draw(DrawList& list, const DrawState& state)
{
    if (!picture() || percentage_ <= 0)
        return;
    const float swept = percentage_ / 100;
    std::vector<Vec2> fan{{0, 0}, rimPoint(0)};
    // The fan's edge is straight between points, so each corner already passed needs its own: 40
    // percent adds those at 1/8 and 3/8, then ends at 0.4.
    for (const float corner : {1 / 8.0F, 3 / 8.0F, 5 / 8.0F, 7 / 8.0F}) {
        if (corner < swept)
            fan.push_back(rimPoint(corner));
    }
    fan.push_back(rimPoint(swept));

    const Vec2 half = size().centre();
    // A negative x scale mirrors the fan, which turns the sweep anticlockwise.
    const Affine ontoPicture =
        Affine::translation(half) * Affine::scaling({isReversed_ ? -half.x : half.x, half.y});
    for (Vec2& point : fan)
        point = ontoPicture.apply(point);
    list.addFan(picture().texture, state.toWorld, size(), fan, {tint(state)});
}

} // namespace engine
