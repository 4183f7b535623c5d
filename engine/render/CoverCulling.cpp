#include "render/CoverCulling.h"

#include "render/PictureShape.h"
#include "render/Polygon.h"

namespace engine {
namespace {

using Vertex = DrawList::Vertex;
using Cover = DrawList::Cover;
using Batch = DrawList::Batch;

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
        const int count = static_cast<int>(kept.size()) - first;
        if (count == 0)
            continue;
        if (!keptBatches.empty() && keptBatches.back().drawsAlike(batch))
            keptBatches.back().vertexCount += count;
        else
            keptBatches.push_back(
                {std::move(batch.material), std::move(batch.masks), first, count, batch.rows});
    }
    vertices = std::move(kept);
    batches = std::move(keptBatches);
}

/// Appends what of the triangle lies outside every hole.
void appendUncovered(std::vector<Vertex>& kept, std::span<const Vertex> triangle,
                     std::span<const Cover> covers)
{
    const Rect bounds = boundsOf(triangle);
    for (std::size_t at = 0; at < covers.size(); ++at) {
        const Rect hole = covers[at].hole;
        if (!hole.overlaps(bounds))
            continue;
        if (encloses(hole, bounds))
            return;
        const Polygon whole(triangle);
        const Polygon level = whole.cut(&Vec2::y, hole.y, 1).cut(&Vec2::y, hole.top(), -1);
        for (const Polygon& piece : {whole.cut(&Vec2::y, hole.y, -1), whole.cut(&Vec2::y, hole.top(), 1),
                                     level.cut(&Vec2::x, hole.x, -1), level.cut(&Vec2::x, hole.right(), 1)}) {
            const auto corners = piece.corners();
            for (std::size_t i = 2; i < corners.size(); ++i)
                appendUncovered(kept, std::array{corners[0], corners[i - 1], corners[i]},
                                covers.subspan(at + 1));
        }
        return;
    }
    kept.insert(kept.end(), triangle.begin(), triangle.end());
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
        for (int at = std::max(batch.firstVertex, hiddenBefore); at < end; at += 3) {
            while (later != covers.end() && later->hiddenBefore <= at)
                ++later;
            appendUncovered(kept, triangles.subspan(at, 3), {later, covers.end()});
        }
        const int count = static_cast<int>(kept.size()) - first;
        if (count == 0)
            continue;
        if (!keptBatches.empty() && keptBatches.back().drawsAlike(batch))
            keptBatches.back().vertexCount += count;
        else
            keptBatches.push_back(
                {std::move(batch.material), std::move(batch.masks), first, count, batch.rows});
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
