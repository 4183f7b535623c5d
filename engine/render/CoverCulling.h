#pragma once

#include "render/DrawList.h"

namespace engine {

/// The pass that finish() runs over a recorded list. First it takes back each hidden picture whose cover
/// leaves none of it seen, even where rounding moves an edge by `rim` world points. Then it drops what the
/// covers hide, and every vertex before `hiddenBefore`: each triangle once, or the two of an upright quad
/// together, cut around the covers recorded after it, in their order. What lies beyond the clips that those
/// covers were recorded in is cut off first and kept whole, so that a cover moving within its clip changes
/// nothing beyond it. Batches that are left next to each other and draw alike become one. The indices in
/// `covers`, `takeBacks` and `hiddenBefore` are those of the list as recorded. For the draw list's own use.
void dropHidden(std::vector<DrawList::Vertex>& vertices, std::vector<DrawList::Batch>& batches,
                std::vector<DrawList::Cover>& covers, std::span<const DrawList::TakeBack> takeBacks,
                int hiddenBefore, float rim);

} // namespace engine
