#include "render/PictureShape.h"

#include "base/Service.h"

#include <unordered_map>

namespace engine {
namespace {

/// Pictures up to this size keep their pixels once they are uploaded, and their shape is quick to find.
constexpr float mostTexels = 128 * 128;

/// One row of a picture, in texels from the left; each span is empty when its ends meet.
struct Row {
    /// Where a sample, filtered or not, is opaque.
    int solidLeft = 0;
    int solidRight = 0;
    /// Outside this, every texel is clear.
    int seenLeft = 0;
    int seenRight = 0;
};

struct Shape {
    int width = 0;
    std::vector<Row> rows;
};

bool isOpaque(std::uint32_t pixel)
{
    return pixel >> 24 == 0xFF;
}

/// A sample between texels mixes its nearest four, so a texel counts as solid when it and all eight
/// around it are opaque. Beyond the edges the edge texels repeat, as GL samples them.
Shape shapeOf(const Bitmap& bitmap)
{
    const int width = bitmap.width;
    const int height = bitmap.height;
    const auto clamped = [](int at, int size) { return std::clamp(at, 0, size - 1); };
    std::vector<bool> opaqueColumn(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            opaqueColumn[static_cast<std::size_t>(y) * width + x] =
                isOpaque(bitmap.at(x, clamped(y - 1, height))) && isOpaque(bitmap.at(x, y)) &&
                isOpaque(bitmap.at(x, clamped(y + 1, height)));
        }
    }

    Shape shape{width, std::vector<Row>(static_cast<std::size_t>(height))};
    for (int y = 0; y < height; ++y) {
        const auto column = [&](int x) {
            return opaqueColumn[static_cast<std::size_t>(y) * width + clamped(x, width)];
        };
        Row& row = shape.rows[y];
        for (int x = 0, runStart = 0; x < width; ++x) {
            const bool isSolid = column(x - 1) && column(x) && column(x + 1);
            if (!isSolid)
                runStart = x + 1;
            else if (x + 1 - runStart > row.solidRight - row.solidLeft)
                row = {runStart, x + 1, 0, 0};
        }
        for (int x = 0; x < width; ++x) {
            if (bitmap.at(x, y) >> 24 == 0)
                continue;
            if (row.seenLeft == row.seenRight)
                row.seenLeft = x;
            row.seenRight = x + 1;
        }
    }
    return shape;
}

struct Known {
    std::weak_ptr<const Texture> texture;
    Shape shape;
};

using Shapes = std::unordered_map<const Texture*, Known>;

Shapes& shapes()
{
    static Shapes* instance = nullptr;
    return *lazyService(instance);
}

const Shape& shapeOfTexture(const TextureRef& texture)
{
    Shapes& known = shapes();
    auto found = known.find(texture.get());
    if (found != known.end() && found->second.texture.lock() == texture)
        return found->second.shape;
    // Pictures come and go with the scenes; forget those that have gone.
    if (found == known.end() && known.size() >= known.bucket_count())
        std::erase_if(known, [](const auto& entry) { return entry.second.texture.expired(); });
    return known.insert_or_assign(texture.get(), Known{texture, shapeOf(texture->bitmap())})
        .first->second.shape;
}

bool fits(const Texture& texture)
{
    const Size size = texture.size();
    return size.width * size.height <= mostTexels;
}

/// Whether every texel that `texels` touches is solid.
bool isSolidUnder(const Shape& shape, Rect texels)
{
    const auto left = static_cast<int>(std::floor(texels.x));
    const auto right = static_cast<int>(std::ceil(texels.right()));
    const auto top = static_cast<int>(std::floor(texels.y));
    const auto bottom = static_cast<int>(std::ceil(texels.top()));
    if (left < 0 || top < 0 || right > shape.width || bottom > std::ssize(shape.rows))
        return false;
    for (int y = top; y < bottom; ++y) {
        if (shape.rows[y].solidLeft > left || shape.rows[y].solidRight < right)
            return false;
    }
    return true;
}

} // namespace

bool hides(const PicturePlacement& cover, const PicturePlacement& hidden, float rim)
{
    if (!fits(*cover.texture) || !fits(*hidden.texture))
        return false;
    const std::optional<Affine> worldToCover = cover.texelToWorld.inverse();
    if (!worldToCover)
        return false;
    const Shape& solid = shapeOfTexture(cover.texture);
    const Shape& seen = shapeOfTexture(hidden.texture);

    // Both are upright, so each axis maps on its own: from the hidden texels to the cover's.
    const Affine toCover = *worldToCover * hidden.texelToWorld;
    const Vec2 widening{rim * std::abs(worldToCover->a), rim * std::abs(worldToCover->d)};
    const auto span = [](float from, float to, float widening) {
        return std::pair{std::min(from, to) - widening, std::max(from, to) + widening};
    };
    // How far a texel reaches once the texture is halved and filtered.
    const int reach = (1 << (hidden.halvings + 1)) + 1;
    const auto height = static_cast<int>(seen.rows.size());
    for (int y = 0; y < height; ++y) {
        // What the rows within reach show, which filtering may pull into this one.
        int left = seen.width;
        int right = 0;
        for (int near = std::max(0, y - reach); near < std::min(height, y + reach + 1); ++near) {
            const Row& row = seen.rows[near];
            if (row.seenLeft < row.seenRight) {
                left = std::min(left, row.seenLeft);
                right = std::max(right, row.seenRight);
            }
        }
        if (left >= right)
            continue;
        left = std::max(0, left - reach);
        right = std::min(seen.width, right + reach);
        const auto [x0, x1] = span(toCover.a * static_cast<float>(left) + toCover.tx,
                                   toCover.a * static_cast<float>(right) + toCover.tx, widening.x);
        const auto [y0, y1] = span(toCover.d * static_cast<float>(y) + toCover.ty,
                                   toCover.d * static_cast<float>(y + 1) + toCover.ty, widening.y);
        if (!isSolidUnder(solid, {x0, y0, x1 - x0, y1 - y0}))
            return false;
    }
    return true;
}

} // namespace engine
