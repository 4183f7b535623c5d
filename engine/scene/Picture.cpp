#include "scene/Picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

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

/// Whether a nine-slice's middle bands stay the same along the axis on which they stretch.
struct Evenness {
    bool alongX = false;
    bool alongY = false;
};

/// Whether every line of `area` that runs along x (or else y) between `from` and `to` holds one colour,
/// and so do the texels just beyond those edges, which filtering reaches.
bool isEven(const Texture::Shape& texels, Rect area, float from, float to, bool alongX)
{
    const auto [lineStart, lineEnd] =
        alongX ? std::pair{area.x, area.right()} : std::pair{area.y, area.top()};
    const auto [crossStart, crossEnd] =
        alongX ? std::pair{area.y, area.top()} : std::pair{area.x, area.right()};
    const int first = std::max(static_cast<int>(std::floor(from)) - 1, static_cast<int>(lineStart));
    const int last = std::min(static_cast<int>(std::ceil(to)), static_cast<int>(lineEnd) - 1);
    for (auto across = static_cast<int>(crossStart); across < static_cast<int>(crossEnd); ++across) {
        // Each texel of the line is the colour of the one before it.
        for (int along = first + 1; along <= last; ++along) {
            if (alongX ? texels.changesAlongX.at(along, across) : texels.changesAlongY.at(across, along))
                return false;
        }
    }
    return true;
}

/// The evenness of each nine-slice, found once for its texture.
class EvennessShelf {
public:
    Evenness of(const TextureRef& texture, Rect area, const Edges& xs, const Edges& ys)
    {
        const Key key{texture.get(), area, xs, ys};
        for (const auto& [held, evenness] : found_) {
            if (held.key == key && !held.texture.expired())
                return evenness;
        }
        std::erase_if(found_, [](const auto& entry) { return entry.first.texture.expired(); });
        // Read from the shape that the worker found, for recording reads no pixels.
        const Texture::Shape& texels = texture->shape();
        const bool fits = !texels.changesAlongX.isEmpty() && area.right() <= texture->size().width &&
                          area.top() <= texture->size().height;
        const Evenness evenness{fits && isEven(texels, area, area.x + xs[1], area.x + xs[2], true),
                                fits && isEven(texels, area, area.y + ys[1], area.y + ys[2], false)};
        found_.push_back({{key, texture}, evenness});
        return evenness;
    }

private:
    struct Key {
        const Texture* texture;
        Rect area;
        Edges xs;
        Edges ys;
        bool operator==(const Key&) const = default;
    };
    struct Held {
        Key key;
        std::weak_ptr<const Texture> texture;
    };

    std::vector<std::pair<Held, Evenness>> found_;
};

EvennessShelf& evennessShelf()
{
    static EvennessShelf shelf;
    return shelf;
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
    // A picture still loading, or one that failed, is not drawn.
    if (!texture || target.isEmpty() || texture->state() != Texture::State::Ready)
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
    struct Piece {
        Rect to;
        Rect from;
        Paint paint;
    };
    std::array<Piece, 9> pieces;
    const Evenness evenness =
        paint.filtered ? Evenness{} : evennessShelf().of(texture, whole, sourceXs, sourceYs);
    // The pieces share one batch if all of them take no filter, or all take it.
    bool isExact = true;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect to = cell(targetXs, targetYs, column, row);
            const Rect from = cell(sourceXs, sourceYs, column, row);
            Piece& piece = pieces[row * 3 + column];
            piece = {{target.x + to.x, target.top() - to.top(), to.width, to.height},
                     {whole.x + from.x, whole.y + from.y, from.width, from.height},
                     paint};
            piece.paint.evenAlongX = column == 1 && evenness.alongX;
            piece.paint.evenAlongY = row == 1 && evenness.alongY;
            if (!to.isEmpty())
                isExact = isExact && list.isPixelExact(texture, toWorld, piece.to, piece.from, piece.paint);
        }
    }
    for (Piece& piece : pieces) {
        piece.paint.filtered = piece.paint.filtered || !isExact;
        if (!piece.to.isEmpty())
            list.addPicture(texture, toWorld, piece.to, piece.from, piece.paint);
    }
}

} // namespace engine
