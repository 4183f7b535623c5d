#include "render/CoverCulling.h"

#include "render/PictureShape.h"
#include "render/Polygon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace engine {
namespace {

using Vertex = DrawList::Vertex;
using Cover = DrawList::Cover;
using Batch = DrawList::Batch;

/// Appends what is kept of `batch`, `count` vertices from `first`, to the batch before if they draw alike.
void keepBatch(std::vector<Batch>& kept, Batch& batch, int first, int count)
{
    if (count == 0)
        return;
    if (!kept.empty() && kept.back().drawsAlike(batch))
        kept.back().vertexCount += count;
    else
        kept.push_back({std::move(batch.material), std::move(batch.masks), first, count, batch.rows});
}

/// The vertices that were recorded from `first` to `end`.
struct Range {
    int first = 0;
    int end = 0;
};

/// The take-backs whose cover hides every pixel of what lies beneath; in order, and apart.
std::vector<Range> takenBack(std::span<const DrawList::TakeBack> takeBacks, float rim)
{
    std::vector<Range> ranges;
    for (const DrawList::TakeBack& each : takeBacks) {
        const DrawList::Placed& cover = each.cover;
        const DrawList::Placed& hidden = each.hidden;
        if (hides({cover.texture, cover.texelToWorld, cover.source, cover.halvings},
                  {hidden.texture, hidden.texelToWorld, hidden.source, hidden.halvings}, rim))
            ranges.push_back({each.first, each.end});
    }
    return ranges;
}

/// Where the vertex recorded at `at` lies once the ranges are taken out.
int shifted(int at, std::span<const Range> ranges)
{
    int taken = 0;
    for (const Range& range : ranges) {
        if (range.first >= at)
            break;
        taken += std::min(at, range.end) - range.first;
    }
    return at - taken;
}

/// Takes the ranges out, as if they had never been recorded: a batch that is left empty goes, and one that
/// draws alike with the batch now before it joins it.
void takeOut(std::vector<Vertex>& vertices, std::vector<Batch>& batches, std::span<const Range> ranges)
{
    std::vector<Vertex> kept;
    kept.reserve(vertices.size());
    std::vector<Batch> keptBatches;
    keptBatches.reserve(batches.size());
    auto range = ranges.begin();
    for (Batch& batch : batches) {
        const auto first = static_cast<int>(kept.size());
        const int end = batch.firstVertex + batch.vertexCount;
        for (int at = batch.firstVertex; at < end;) {
            while (range != ranges.end() && range->end <= at)
                ++range;
            const int until = range == ranges.end() ? end : std::min(end, range->first);
            if (at < until)
                kept.insert(kept.end(), vertices.begin() + at, vertices.begin() + until);
            at = range == ranges.end() || until == end ? end : std::max(at, range->end);
        }
        keepBatch(keptBatches, batch, first, static_cast<int>(kept.size()) - first);
    }
    vertices = std::move(kept);
    batches = std::move(keptBatches);
}

/// What of the polygon lies below, above, left and right of the box: what is left once the box is cut out.
std::array<Polygon, 4> around(const Polygon& whole, Rect box)
{
    const Polygon level = whole.cut(&Vec2::y, box.y, 1).cut(&Vec2::y, box.top(), -1);
    return {whole.cut(&Vec2::y, box.y, -1), whole.cut(&Vec2::y, box.top(), 1), level.cut(&Vec2::x, box.x, -1),
            level.cut(&Vec2::x, box.right(), 1)};
}

/// Appends what of the convex polygon lies outside every hole, as triangles.
void appendUncovered(std::vector<Vertex>& kept, std::span<const Vertex> corners,
                     std::span<const Cover> covers)
{
    const Rect bounds = boundsOf(corners);
    for (std::size_t at = 0; at < covers.size(); ++at) {
        const Rect hole = covers[at].hole;
        if (!hole.overlaps(bounds))
            continue;
        if (encloses(hole, bounds))
            return;
        for (const Polygon& piece : around(Polygon(corners), hole)) {
            if (piece.corners().size() >= 3)
                appendUncovered(kept, piece.corners(), covers.subspan(at + 1));
        }
        return;
    }
    appendFan(kept, corners);
}

/// Appends what of the convex polygon lies outside every hole, as triangles. What lies beyond the clips of
/// the holes that reach it is cut off first and kept whole, so that it stays the same from one frame to the
/// next while the holes move within their clips, as the rows of a list do, and damages nothing.
void appendOutsideHoles(std::vector<Vertex>& kept, std::span<const Vertex> corners,
                        std::span<const Cover> covers)
{
    const Rect bounds = boundsOf(corners);
    std::optional<Rect> reach;
    for (const Cover& cover : covers) {
        // A clip that the polygon crosses counts even where no hole reaches it in this frame, so that it
        // is cut the same way in the next.
        const bool isCrossed = cover.clip.overlaps(bounds) && !encloses(cover.clip, bounds);
        if (!isCrossed && !cover.hole.overlaps(bounds))
            continue;
        const Rect within = cover.clip.intersection(bounds);
        reach = reach ? reach->unitedWith(within) : within;
    }
    if (!reach || encloses(*reach, bounds))
        return appendUncovered(kept, corners, covers);
    const Polygon whole(corners);
    for (const Polygon& beyond : around(whole, *reach))
        appendFan(kept, beyond.corners());
    const Polygon within = whole.within(*reach);
    if (within.corners().size() >= 3)
        appendUncovered(kept, within.corners(), covers);
}

/// The upright rectangle that the triangles from `at` make together with the next three vertices, as a
/// quad is recorded, if they do: cut as one, it leaves a rectangle for each piece where its triangles
/// would leave several slivers each.
std::optional<Polygon> quadAt(std::span<const Vertex> triangles, int at, int end)
{
    if (at + 6 > end)
        return std::nullopt;
    const Vertex& a = triangles[at];
    const Vertex& b = triangles[at + 1];
    const Vertex& c = triangles[at + 2];
    const Vertex& d = triangles[at + 5];
    if (!(triangles[at + 3] == a && triangles[at + 4] == c))
        return std::nullopt;
    const bool isUpright = (a.position.x == b.position.x && b.position.y == c.position.y &&
                            c.position.x == d.position.x && d.position.y == a.position.y) ||
                           (a.position.y == b.position.y && b.position.x == c.position.x &&
                            c.position.y == d.position.y && d.position.x == a.position.x);
    // Its texture runs evenly across it, as a picture's does.
    const Vec2 uvAcross = a.uv + c.uv - b.uv;
    constexpr float uvSlack = 1e-6F;
    const bool isEven = std::abs(uvAcross.x - d.uv.x) <= uvSlack && std::abs(uvAcross.y - d.uv.y) <= uvSlack;
    if (!isUpright || !isEven)
        return std::nullopt;
    return Polygon(std::array{a, b, c, d});
}

/// Drops what the covers hide, and every vertex before `hiddenBefore`.
void dropCovered(std::vector<Vertex>& vertices, std::vector<Batch>& batches, std::span<const Cover> covers,
                 int hiddenBefore)
{
    std::vector<Vertex> kept;
    kept.reserve(vertices.size());
    std::vector<DrawList::Batch> keptBatches;
    keptBatches.reserve(batches.size());
    const auto triangles = std::span<const Vertex>(vertices);
    auto later = covers.begin();
    for (DrawList::Batch& batch : batches) {
        const int end = batch.firstVertex + batch.vertexCount;
        const auto first = static_cast<int>(kept.size());
        for (int at = std::max(batch.firstVertex, hiddenBefore); at < end;) {
            while (later != covers.end() && later->hiddenBefore <= at)
                ++later;
            const std::span<const Cover> holes(later, covers.end());
            // The two triangles of a quad are cut as one, unless a cover is recorded between them.
            const bool isCut = !holes.empty() && holes.front().hiddenBefore > at + 3;
            if (const std::optional<Polygon> quad = isCut ? quadAt(triangles, at, end) : std::nullopt) {
                appendOutsideHoles(kept, quad->corners(), holes);
                at += 6;
            } else {
                appendOutsideHoles(kept, triangles.subspan(at, 3), holes);
                at += 3;
            }
        }
        keepBatch(keptBatches, batch, first, static_cast<int>(kept.size()) - first);
    }
    vertices = std::move(kept);
    batches = std::move(keptBatches);
}

} // namespace

void dropHidden(std::vector<Vertex>& vertices, std::vector<Batch>& batches, std::vector<Cover>& covers,
                std::span<const DrawList::TakeBack> takeBacks, int hiddenBefore, float rim)
{
    if (const std::vector<Range> ranges = takenBack(takeBacks, rim); !ranges.empty()) {
        takeOut(vertices, batches, ranges);
        // Nothing refers to a vertex within a range, so what refers to one beyond it moves with it.
        for (Cover& cover : covers)
            cover.hiddenBefore = shifted(cover.hiddenBefore, ranges);
        hiddenBefore = shifted(hiddenBefore, ranges);
    }
    if (!covers.empty() || hiddenBefore > 0)
        dropCovered(vertices, batches, covers, hiddenBefore);
}

} // namespace engine
