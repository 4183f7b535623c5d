#pragma once

#include "render/DrawList.h"

namespace engine {

/// Moves each batch back to the latest earlier batch of the same material and masks, wherever nothing
/// drawn between the two overlaps it, and makes the two one. Only batches that share no pixel change
/// places, so the list shows the same in fewer batches. For the draw list's own use.
void mergeBatches(std::vector<DrawList::Vertex>& vertices, std::vector<DrawList::Batch>& batches);

} // namespace engine
