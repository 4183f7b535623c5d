#include "scene/Transition.h"

#include "render/DrawList.h"
#include "scene/Scene.h"

#include <numbers>
#include <optional>

namespace engine {
namespace {

constexpr float TURNS_OF_A_ZOOM = 2;
constexpr int TILES_ACROSS = 9;
/// The share of the transition that one tile takes to shrink away.
constexpr float TILE_SHARE = 0.35F;

void visitAboutCentre(DrawList& list, Scene& scene, const Affine& transform)
{
    const Vec2 centre = visibleCentre();
    scene.visit(list, {Affine::translation(centre) * transform * Affine::translation(-centre)});
}

/// `away` is 0 for a scene at rest and 1 for one seen edge-on.
Affine flipped(float away)
{
    constexpr float RECEDE = 0.12F;
    const float angle = away * std::numbers::pi_v<float> / 2;
    return Affine::scaling({std::cos(angle), 1 - RECEDE * std::sin(angle)});
}

Affine spun(float away, float direction)
{
    return Affine::rotation(direction * away * 360 * TURNS_OF_A_ZOOM) * Affine::scaling({1 - away, 1 - away});
}

/// What is left of the old scene while a wave of shrinking tiles runs along the screen's diagonal. Whole
/// tiles side by side come as one rectangle, and so do whole rows one above another: the old scene is cut
/// along every edge of the clip, and each piece costs vertices and work in software GL.
std::vector<Rect> remainingTiles(float progress, bool towardsTopRight)
{
    const Size area = visibleSize();
    const float side = area.width / TILES_ACROSS;
    const int rows = static_cast<int>(std::ceil(area.height / side));
    const auto lastDiagonal = static_cast<float>(TILES_ACROSS + rows - 2);

    std::vector<Rect> tiles;
    // Where the last row that was whole across begins in `tiles`, if the row before this one was.
    std::optional<std::size_t> wholeRow;
    for (int row = 0; row < rows; ++row) {
        const std::size_t rowBegins = tiles.size();
        bool isWholeAcross = true;
        bool extendsLast = false;
        for (int column = 0; column < TILES_ACROSS; ++column) {
            const float along = static_cast<float>(row + column) / lastDiagonal;
            const float begins = (towardsTopRight ? along : 1 - along) * (1 - TILE_SHARE);
            const float lost = side * std::clamp((progress - begins) / TILE_SHARE, 0.0F, 1.0F);
            const Vec2 corner = Vec2{static_cast<float>(column), static_cast<float>(row)} * side;
            isWholeAcross = isWholeAcross && lost <= 0;
            if (lost <= 0 && extendsLast) {
                tiles.back().width = corner.x + side - tiles.back().x;
            } else if (lost < side) {
                tiles.push_back({corner.x + lost / 2, corner.y + lost / 2, side - lost, side - lost});
            }
            extendsLast = lost <= 0;
        }
        if (isWholeAcross && wholeRow) {
            tiles[*wholeRow].height = tiles.back().y + side - tiles[*wholeRow].y;
            tiles.pop_back();
        } else {
            wholeRow = isWholeAcross ? std::optional(rowBegins) : std::nullopt;
        }
    }
    return tiles;
}

} // namespace

void Transition::record(DrawList& list, Scene& outgoing, Scene& incoming, float progress) const
{
    // The flip and the zoom take the old scene away in their first half and bring the new one after.
    const bool isFirstHalf = progress < 0.5F;
    Scene& shown = isFirstHalf ? outgoing : incoming;
    const float away = 1 - std::abs(2 * progress - 1);

    switch (kind) {
    case Kind::FlipHorizontally:
        visitAboutCentre(list, shown, flipped(away));
        break;
    case Kind::RotateAndZoom:
        visitAboutCentre(list, shown, spun(away, isFirstHalf ? 1 : -1));
        break;
    case Kind::FadeTilesToTopRight:
    case Kind::FadeTilesToBottomLeft:
        incoming.visit(list, {});
        if (const auto tiles = remainingTiles(progress, kind == Kind::FadeTilesToTopRight); !tiles.empty()) {
            list.pushClip(tiles);
            outgoing.visit(list, {});
            list.pop();
        }
        break;
    }
}

} // namespace engine
