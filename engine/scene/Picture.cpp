#include "scene/Picture.h"

#include <array>

namespace engine {
namespace {

/// The four edges of the three bands along one axis.
using Edges = std::array<float, 4>;

Edges edges(float length, float firstBorder, float lastBorder)
{
    const float borders = firstBorder + lastBorder;
    const float squeeze = borders > length ? length / borders : 1;
    return {0, firstBorder * squeeze, length - lastBorder * squeeze, length};
}

Rect cell(const Edges& xs, const Edges& ys, std::size_t column, std::size_t row)
{
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

} // namespace

Picture Picture::load(const std::string& path, Insets slice)
{
    if (path.empty())
        return {nullptr, slice};
    if (std::optional<AtlasRegion> region = findInAtlas(path))
        return {std::move(region->texture), slice, region->area};
    return {Texture::load(path), slice};
}

void Picture::draw(DrawList& list, const Affine& toWorld, Rect target, Paint paint) const
{
    if (!texture || target.isEmpty())
        return;
    const Rect whole = area.isEmpty() ? Rect::of(size()) : area;
    if (slice == Insets{})
        return list.addPicture(texture, toWorld, target, whole, paint);
    if (!list.isVisible(toWorld.bounds(target)))
        return;

    // Both grids count their rows from the top.
    const Edges sourceXs = edges(size().width, slice.left, slice.right);
    const Edges sourceYs = edges(size().height, slice.top, slice.bottom);
    const Edges targetXs = edges(target.width, slice.left, slice.right);
    const Edges targetYs = edges(target.height, slice.top, slice.bottom);
    paint.filtered = paint.filtered || sourceXs != targetXs || sourceYs != targetYs;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect to = cell(targetXs, targetYs, column, row);
            const Rect from = cell(sourceXs, sourceYs, column, row);
            if (!to.isEmpty())
                list.addPicture(texture, toWorld,
                                {target.x + to.x, target.top() - to.top(), to.width, to.height},
                                {whole.x + from.x, whole.y + from.y, from.width, from.height}, paint);
        }
    }
}

} // namespace engine
