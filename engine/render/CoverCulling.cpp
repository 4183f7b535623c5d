#include "render/CoverCulling.h"

#include "render/Polygon.h"

namespace engine {
namespace {

using Vertex = DrawList::Vertex;
using Cover = DrawList::Cover;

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

} // namespace

void dropCovered(std::vector<Vertex>& vertices, std::vector<DrawList::Batch>& batches,
                 std::span<const Cover> covers, int firstShown)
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
        for (int at = std::max(batch.firstVertex, firstShown); at < end; at += 3) {
            while (later != covers.end() && later->hidesBefore <= at)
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

} // namespace engine
