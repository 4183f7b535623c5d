#include "render/BatchMerging.h"

#include "render/Polygon.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

using Vertex = DrawList::Vertex;
using Batch = DrawList::Batch;

/// How many groups back a batch may move, which bounds the cost of a long list.
constexpr int farthestMove = 64;

/// Batches that are drawn one after the other.
struct Group {
    int first = 0;
    int last = 0;
    /// Around every triangle of the group.
    Rect bounds;
};

Rect unite(Rect a, Rect b)
{
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.right(), b.right()) - left, std::max(a.top(), b.top()) - bottom};
}

/// Around the batch's triangles; everywhere when a corner lies nowhere, so that nothing moves past it.
Rect boundsOfBatch(std::span<const Vertex> vertices, const Batch& batch)
{
    constexpr float everywhere = std::numeric_limits<float>::max() / 4;
    const Rect bounds = boundsOf(vertices.subspan(batch.firstVertex, batch.vertexCount));
    const bool isFinite = std::isfinite(bounds.width) && std::isfinite(bounds.height);
    return isFinite ? bounds : Rect{-everywhere, -everywhere, 2 * everywhere, 2 * everywhere};
}

/// The group that the batch may join, searching back from the latest: none once one overlaps it, or is
/// no part of its rows.
Group* groupToJoin(std::vector<Group>& groups, const std::vector<Batch>& batches, const Batch& batch,
                   Rect bounds)
{
    if (batch.rows == 0)
        return nullptr;
    const int nearest = static_cast<int>(groups.size()) - 1;
    for (int at = nearest; at >= 0 && at >= nearest - farthestMove; --at) {
        Group& group = groups[at];
        const Batch& earlier = batches[group.first];
        if (earlier.rows != batch.rows)
            return nullptr;
        if (earlier.drawsAlike(batch))
            return &group;
        if (group.bounds.overlaps(bounds))
            return nullptr;
    }
    return nullptr;
}

} // namespace

void mergeRows(std::vector<Vertex>& vertices, std::vector<Batch>& batches)
{
    std::vector<Group> groups;
    groups.reserve(batches.size());
    // The batch drawn after each in its group, or -1.
    std::vector<int> next(batches.size(), -1);
    for (int at = 0; at < std::ssize(batches); ++at) {
        const Rect bounds = boundsOfBatch(vertices, batches[at]);
        Group* joined = groupToJoin(groups, batches, batches[at], bounds);
        if (!joined) {
            groups.push_back({at, at, bounds});
            continue;
        }
        next[joined->last] = at;
        joined->last = at;
        joined->bounds = unite(joined->bounds, bounds);
    }
    if (groups.size() == batches.size())
        return;

    std::vector<Vertex> merged;
    merged.reserve(vertices.size());
    std::vector<Batch> mergedBatches;
    mergedBatches.reserve(groups.size());
    for (const Group& group : groups) {
        const auto first = static_cast<int>(merged.size());
        for (int at = group.first; at >= 0; at = next[at]) {
            const auto from = vertices.begin() + batches[at].firstVertex;
            merged.insert(merged.end(), from, from + batches[at].vertexCount);
        }
        Batch& batch = batches[group.first];
        batch.firstVertex = first;
        batch.vertexCount = static_cast<int>(merged.size()) - first;
        mergedBatches.push_back(std::move(batch));
    }
    vertices = std::move(merged);
    batches = std::move(mergedBatches);
}

} // namespace engine
