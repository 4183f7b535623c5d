#pragma once

#include "render/DrawList.h"

namespace engine {

/// Drops what the covers hide, and every vertex before `firstShown`: each triangle once, cut around the
/// covers recorded after it, in their order. Batches that are left next to each other and draw alike
/// become one. For the draw list's own use.
void dropCovered(std::vector<DrawList::Vertex>& vertices, std::vector<DrawList::Batch>& batches,
                 std::span<const DrawList::Cover> covers, int firstShown);

} // namespace engine
