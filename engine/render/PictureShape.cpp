#include "render/PictureShape.h"

#include "base/Service.h"

#include <algorithm>
#include <array>
#include <map>

namespace engine {
namespace {

/// Pictures up to this size are quick to take the shape of, in textures whose shape is known.
constexpr int mostTexels = 128 * 128;

/// One row of a picture, in texels from the texture's left; each span is empty when its ends meet.
struct Row {
    /// Where a sample, filtered or not, is opaque.
    int solidLeft = 0;
    int solidRight = 0;
    /// Outside this, every texel is clear.
    int seenLeft = 0;
    int seenRight = 0;
};

/// Texels from the texture's top left; the far edges are excluded.
struct Area {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    auto operator<=>(const Area&) const = default;
};

/// The rows of a picture's area, and the row on either side of it, which filtering reaches into.
struct Shape {
    Area area;
    int firstRow = 0;
    std::vector<Row> rows;

    const Row* row(int y) const
    {
        const int at = y - firstRow;
        return at >= 0 && at < std::ssize(rows) ? &rows[at] : nullptr;
    }
};

/// The longest run of solid texels in the area's row `y`.
std::pair<int, int> solidRun(const Texture::Shape& texels, Area area, int y)
{
    std::pair<int, int> longest;
    for (int x = area.left, runStart = area.left; x < area.right; ++x) {
        if (!texels.solid.at(x, y))
            runStart = x + 1;
        else if (x + 1 - runStart > longest.second - longest.first)
            longest = {runStart, x + 1};
    }
    return longest;
}

/// Where row `y` shows anything, within the area and a texel either side of it.
std::pair<int, int> seenSpan(const Texture::Shape& texels, int width, Area area, int y)
{
    std::pair<int, int> seen;
    for (int x = std::max(0, area.left - 1); x < std::min(width, area.right + 1); ++x) {
        if (!texels.seen.at(x, y))
            continue;
        if (seen.first == seen.second)
            seen.first = x;
        seen.second = x + 1;
    }
    return seen;
}

Shape shapeOf(const Texture& texture, Area area)
{
    const Texture::Shape& texels = texture.shape();
    const auto width = static_cast<int>(texture.size().width);
    const auto height = static_cast<int>(texture.size().height);
    const int firstRow = std::max(0, area.top - 1);
    const int endRow = std::min(height, area.bottom + 1);
    Shape shape{area, firstRow, std::vector<Row>(static_cast<std::size_t>(endRow - firstRow))};
    for (int y = firstRow; y < endRow; ++y) {
        const bool isInside = y >= area.top && y < area.bottom;
        const auto [solidLeft, solidRight] = isInside ? solidRun(texels, area, y) : std::pair{0, 0};
        const auto [seenLeft, seenRight] = seenSpan(texels, width, area, y);
        shape.rows[y - firstRow] = {solidLeft, solidRight, seenLeft, seenRight};
    }
    return shape;
}

struct Known {
    std::weak_ptr<const Texture> texture;
    Shape shape;
};

using Shapes = std::map<std::pair<const Texture*, Area>, Known>;

Shapes& shapes()
{
    static Shapes* instance = nullptr;
    return *lazyService(instance);
}

/// The texels that `source` covers, if it lies on whole ones and is small enough to look at.
std::optional<Area> areaOf(const Texture& texture, Rect source)
{
    const Area area{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.right()),
                    static_cast<int>(source.top())};
    const bool isWhole =
        static_cast<float>(area.left) == source.x && static_cast<float>(area.top) == source.y &&
        static_cast<float>(area.right) == source.right() && static_cast<float>(area.bottom) == source.top();
    // The worker that decoded the picture has told the solid and seen texels of a small one.
    const bool isSmall =
        (area.right - area.left) * (area.bottom - area.top) <= mostTexels && !texture.shape().solid.isEmpty();
    return isWhole && isSmall ? std::optional(area) : std::nullopt;
}

const Shape& shapeOfTexture(const TextureRef& texture, Area area)
{
    Shapes& known = shapes();
    const std::pair key{texture.get(), area};
    auto found = known.find(key);
    if (found != known.end() && found->second.texture.lock() == texture)
        return found->second.shape;
    // Pictures come and go with the scenes; forget those that have gone.
    std::erase_if(known, [](const auto& entry) { return entry.second.texture.expired(); });
    return known.insert_or_assign(key, Known{texture, shapeOf(*texture, area)}).first->second.shape;
}

/// A verdict of hides(), kept since most pieces lie still from frame to frame.
struct Verdict {
    std::weak_ptr<const Texture> cover;
    std::weak_ptr<const Texture> hidden;
    Area coverArea;
    Area hiddenArea;
    int halvings = 0;
    std::array<float, 6> placing{};
    bool isHidden = false;

    bool isFor(const Verdict& other) const
    {
        const auto same = [](const std::weak_ptr<const Texture>& a, const std::weak_ptr<const Texture>& b) {
            return !a.owner_before(b) && !b.owner_before(a);
        };
        return coverArea == other.coverArea && hiddenArea == other.hiddenArea && halvings == other.halvings &&
               placing == other.placing && same(cover, other.cover) && same(hidden, other.hidden);
    }
};

/// The latest verdicts, newest last.
struct Verdicts {
    static constexpr std::size_t kept = 64;
    std::vector<Verdict> latest;
};

Verdicts& verdicts()
{
    static Verdicts* instance = nullptr;
    return *lazyService(instance);
}

/// Whether every texel that `texels` touches is solid.
bool isSolidUnder(const Shape& shape, Rect texels)
{
    const auto left = static_cast<int>(std::floor(texels.x));
    const auto right = static_cast<int>(std::ceil(texels.right()));
    const auto top = static_cast<int>(std::floor(texels.y));
    const auto bottom = static_cast<int>(std::ceil(texels.top()));
    const Area& area = shape.area;
    if (left < area.left || top < area.top || right > area.right || bottom > area.bottom)
        return false;
    for (int y = top; y < bottom; ++y) {
        const Row& row = *shape.row(y);
        if (row.solidLeft > left || row.solidRight < right)
            return false;
    }
    return true;
}

} // namespace

namespace {

bool isHiddenUnder(const Shape& solid, const Shape& seen, const Affine& toCover, Vec2 widening, int halvings);

} // namespace

bool hides(const PicturePlacement& cover, const PicturePlacement& hidden, float rim)
{
    const std::optional<Area> coverArea = areaOf(*cover.texture, cover.source);
    const std::optional<Area> hiddenArea = areaOf(*hidden.texture, hidden.source);
    const std::optional<Affine> worldToCover = cover.texelToWorld.inverse();
    if (!coverArea || !hiddenArea || !worldToCover)
        return false;
    // Both are upright, so each axis maps on its own: from the hidden texels to the cover's.
    const Affine toCover = *worldToCover * hidden.texelToWorld;
    const Vec2 widening{rim * std::abs(worldToCover->a), rim * std::abs(worldToCover->d)};

    Verdict verdict{cover.texture,   hidden.texture,
                    *coverArea,      *hiddenArea,
                    hidden.halvings, {toCover.a, toCover.d, toCover.tx, toCover.ty, widening.x, widening.y}};
    std::vector<Verdict>& latest = verdicts().latest;
    const auto known = std::ranges::find_if(latest, [&](const Verdict& each) { return each.isFor(verdict); });
    if (known != latest.end())
        return known->isHidden;
    verdict.isHidden =
        isHiddenUnder(shapeOfTexture(cover.texture, *coverArea), shapeOfTexture(hidden.texture, *hiddenArea),
                      toCover, widening, hidden.halvings);
    if (latest.size() == Verdicts::kept)
        latest.erase(latest.begin());
    latest.push_back(verdict);
    return verdict.isHidden;
}

namespace {

bool isHiddenUnder(const Shape& solid, const Shape& seen, const Affine& toCover, Vec2 widening, int halvings)
{
    const auto span = [](float from, float to, float widening) {
        return std::pair{std::min(from, to) - widening, std::max(from, to) + widening};
    };
    // How far a texel reaches once the texture is halved and filtered.
    const int reach = (1 << (halvings + 1)) + 1;
    const Area& area = seen.area;
    for (int y = area.top; y < area.bottom; ++y) {
        // What the rows within reach show, which filtering may pull into this one.
        int left = area.right;
        int right = area.left;
        for (int near = y - reach; near <= y + reach; ++near) {
            const Row* row = seen.row(near);
            if (row && row->seenLeft < row->seenRight) {
                left = std::min(left, row->seenLeft);
                right = std::max(right, row->seenRight);
            }
        }
        // Nothing is drawn beyond the picture's own area.
        left = std::max(area.left, left - reach);
        right = std::min(area.right, right + reach);
        if (left >= right)
            continue;
        const auto [x0, x1] = span(toCover.a * static_cast<float>(left) + toCover.tx,
                                   toCover.a * static_cast<float>(right) + toCover.tx, widening.x);
        const auto [y0, y1] = span(toCover.d * static_cast<float>(y) + toCover.ty,
                                   toCover.d * static_cast<float>(y + 1) + toCover.ty, widening.y);
        if (!isSolidUnder(solid, {x0, y0, x1 - x0, y1 - y0}))
            return false;
    }
    return true;
}

} // namespace

} // namespace engine
