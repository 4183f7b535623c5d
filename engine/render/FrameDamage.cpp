#include "render/FrameDamage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string_view>

namespace engine {
namespace {

using Vertex = DrawList::Vertex;

/// How far ahead a triangle that is not matched looks for its match, which finds inserted and removed
/// runs of triangles up to this length.
constexpr int lookahead = 48;
/// Boxes closer than this are drawn as one, since a pass over the list costs about as much as this many
/// pixels.
constexpr long long mergeSlackPixels = 96 * 96;
/// The pixels about a triangle's bounds that GL's rounding may still reach.
constexpr int roundingMargin = 1;

/// A triangle of a list: its batch, its first vertex, and a digest of its corners.
struct Triangle {
    int batch = 0;
    int firstVertex = 0;
    /// Equal for equal corners, so that most triangles that differ are told apart by it alone.
    std::size_t corners = 0;
};

std::size_t digestOf(std::span<const Vertex, 3> corners)
{
    std::array<float, 12> numbers{};
    auto number = numbers.begin();
    for (const Vertex& corner : corners) {
        // Adding 0 makes -0 the +0 that compares equal to it.
        for (const float each : {corner.position.x, corner.position.y, corner.uv.x, corner.uv.y})
            *number++ = each + 0.0F;
    }
    return std::hash<std::string_view>()(
        {reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof(float)});
}

std::vector<Triangle> trianglesOf(const DrawList& list)
{
    std::vector<Triangle> triangles;
    triangles.reserve(list.vertices().size() / 3);
    const std::span vertices(list.vertices());
    for (int batch = 0; const DrawList::Batch& each : list.batches()) {
        for (int vertex = each.firstVertex; vertex + 3 <= each.firstVertex + each.vertexCount; vertex += 3)
            triangles.push_back({batch, vertex, digestOf(vertices.subspan(vertex).first<3>())});
        ++batch;
    }
    return triangles;
}

/// Walks two lists' triangles in order and matches the identical ones.
class Matcher {
public:
    Matcher(const DrawList& last, const DrawList& next, const PixelMapping& mapping)
        : last_(last), next_(next), mapping_(mapping), lastTriangles_(trianglesOf(last)),
          nextTriangles_(trianglesOf(next))
    {
    }

    DamageRegion run()
    {
        const std::size_t lastCount = lastTriangles_.size();
        const std::size_t nextCount = nextTriangles_.size();
        std::size_t old = 0;
        std::size_t now = 0;
        while (old < lastCount && now < nextCount && !isWhole_) {
            if (isSame(old, now)) {
                ++old;
                ++now;
            } else if (const int skipped = skipToMatch(old, now); skipped == 0) {
                damage(last_, lastTriangles_[old++]);
                damage(next_, nextTriangles_[now++]);
            }
        }
        for (; old < lastCount && !isWhole_; ++old)
            damage(last_, lastTriangles_[old]);
        for (; now < nextCount && !isWhole_; ++now)
            damage(next_, nextTriangles_[now]);
        if (isWhole_) {
            region_ = {};
            region_.add(mapping_.frame());
        }
        return std::move(region_);
    }

private:
    bool isSame(std::size_t old, std::size_t now) const
    {
        const Triangle& a = lastTriangles_[old];
        const Triangle& b = nextTriangles_[now];
        if (a.corners != b.corners)
            return false;
        const auto& oldVertices = last_.vertices();
        const auto& newVertices = next_.vertices();
        for (int corner = 0; corner < 3; ++corner) {
            if (!(oldVertices[a.firstVertex + corner] == newVertices[b.firstVertex + corner]))
                return false;
        }
        const DrawList::Batch& oldBatch = last_.batches()[a.batch];
        const DrawList::Batch& newBatch = next_.batches()[b.batch];
        return oldBatch.material == newBatch.material && oldBatch.masks == newBatch.masks;
    }

    /// Looks for the nearest run of triangles that was inserted before `now` or removed before `old`,
    /// damages it and steps over it. Returns its length, or 0 when there is none within reach.
    int skipToMatch(std::size_t& old, std::size_t& now)
    {
        // Most triangles that differ differ in their corners, which their digests tell at a glance.
        const std::size_t oldCorners = lastTriangles_[old].corners;
        const std::size_t newCorners = nextTriangles_[now].corners;
        for (int run = 1; run <= lookahead; ++run) {
            if (now + run < nextTriangles_.size() && nextTriangles_[now + run].corners == oldCorners &&
                isSame(old, now + run)) {
                for (int step = 0; step < run; ++step)
                    damage(next_, nextTriangles_[now++]);
                return run;
            }
            if (old + run < lastTriangles_.size() && lastTriangles_[old + run].corners == newCorners &&
                isSame(old + run, now)) {
                for (int step = 0; step < run; ++step)
                    damage(last_, lastTriangles_[old++]);
                return run;
            }
        }
        return 0;
    }

    void damage(const DrawList& list, Triangle triangle)
    {
        const auto box = mapping_.boundsOf(std::span(list.vertices()).subspan(triangle.firstVertex, 3));
        if (!box) {
            isWhole_ = true;
            return;
        }
        region_.add(*box);
        isWhole_ = region_.area() >= mapping_.frame().area();
    }

    const DrawList& last_;
    const DrawList& next_;
    const PixelMapping& mapping_;
    std::vector<Triangle> lastTriangles_;
    std::vector<Triangle> nextTriangles_;
    DamageRegion region_;
    bool isWhole_ = false;
};

} // namespace

bool PixelBox::overlaps(const PixelBox& other) const
{
    return !intersection(other).isEmpty();
}

PixelBox PixelBox::unitedWith(const PixelBox& other) const
{
    if (isEmpty())
        return other;
    if (other.isEmpty())
        return *this;
    return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
            std::max(top, other.top)};
}

PixelBox PixelBox::intersection(const PixelBox& other) const
{
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
            std::min(top, other.top)};
}

PixelMapping::PixelMapping(Rect screen, int widthPx, int heightPx)
    : screen_(screen), widthPx_(widthPx), heightPx_(heightPx)
{
}

double PixelMapping::areaOf(std::span<const DrawList::Vertex> triangles) const
{
    double twiceArea = 0;
    for (std::size_t at = 0; at + 2 < triangles.size(); at += 3) {
        const Vec2 a = triangles[at].position;
        const Vec2 b = triangles[at + 1].position;
        const Vec2 c = triangles[at + 2].position;
        twiceArea += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    const double pixelsPerArea = static_cast<double>(widthPx_) * heightPx_ / (screen_.width * screen_.height);
    return twiceArea / 2 * pixelsPerArea;
}

std::optional<PixelBox> PixelMapping::boundsOf(std::span<const DrawList::Vertex> corners) const
{
    float least[2] = {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    float most[2] = {-least[0], -least[1]};
    const float scale[2] = {static_cast<float>(widthPx_) / screen_.width,
                            static_cast<float>(heightPx_) / screen_.height};
    for (const Vertex& corner : corners) {
        const float pixel[2] = {(corner.position.x - screen_.x) * scale[0],
                                (corner.position.y - screen_.y) * scale[1]};
        for (int axis = 0; axis < 2; ++axis) {
            if (!std::isfinite(pixel[axis]))
                return std::nullopt;
            least[axis] = std::min(least[axis], pixel[axis]);
            most[axis] = std::max(most[axis], pixel[axis]);
        }
    }
    // Far outside the frame, the float would not fit an int.
    const auto edge = [](float pixels, float limit) {
        return static_cast<int>(std::clamp(pixels, -1.0F, limit));
    };
    const PixelBox box{edge(std::floor(least[0]) - roundingMargin, widthPx_),
                       edge(std::floor(least[1]) - roundingMargin, heightPx_),
                       edge(std::ceil(most[0]) + roundingMargin, widthPx_),
                       edge(std::ceil(most[1]) + roundingMargin, heightPx_)};
    return box.intersection(frame());
}

void DamageRegion::add(const PixelBox& box)
{
    // As the second triangle of a quad does, in the box of the first.
    const auto holdsBox = [&box](const PixelBox& kept) { return kept.intersection(box) == box; };
    if (box.isEmpty() || std::ranges::any_of(boxes_, holdsBox))
        return;
    PixelBox joined = box;
    // A merged box may now lie close to one that it passed over before.
    for (bool hasMerged = true; hasMerged;) {
        hasMerged = false;
        for (auto each = boxes_.begin(); each != boxes_.end(); ++each) {
            const PixelBox united = joined.unitedWith(*each);
            if (united.area() <= joined.area() + each->area() + mergeSlackPixels) {
                joined = united;
                boxes_.erase(each);
                hasMerged = true;
                break;
            }
        }
    }
    boxes_.push_back(joined);
    if (boxes_.size() > mostBoxes)
        mergeClosestPair();
}

long long DamageRegion::area() const
{
    long long total = 0;
    for (const PixelBox& box : boxes_)
        total += box.area();
    return total;
}

void DamageRegion::mergeClosestPair()
{
    std::size_t first = 0;
    std::size_t second = 1;
    long long leastWaste = std::numeric_limits<long long>::max();
    for (std::size_t a = 0; a < boxes_.size(); ++a) {
        for (std::size_t b = a + 1; b < boxes_.size(); ++b) {
            const long long waste =
                boxes_[a].unitedWith(boxes_[b]).area() - boxes_[a].area() - boxes_[b].area();
            if (waste < leastWaste) {
                leastWaste = waste;
                first = a;
                second = b;
            }
        }
    }
    const PixelBox united = boxes_[first].unitedWith(boxes_[second]);
    boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(second));
    boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(first));
    add(united);
}

DamageRegion damageBetween(const DrawList& last, const DrawList& next, const PixelMapping& mapping)
{
    const bool isComparable = last.screen() == next.screen() &&
                              last.pixelsPerPoint() == next.pixelsPerPoint() &&
                              last.coversScreen() == next.coversScreen();
    if (isComparable)
        return Matcher(last, next, mapping).run();
    DamageRegion whole;
    whole.add(mapping.frame());
    return whole;
}

} // namespace engine
