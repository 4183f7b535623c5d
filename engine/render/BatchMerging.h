#pragma once

#include "render/DrawList.h"

namespace engine {

/// Moves each batch recorded in rows back to the latest earlier batch of the same rows that draws alike,
/// wherever nothing recorded between the two overlaps it, and makes the two one. Only batches that share
/// no pixel change places, so the list shows the same in fewer batches. For the draw list's own use.
void mergeRows(std::vector<DrawList::Vertex>& vertices, std::vector<DrawList::Batch>& batches);

} // namespace engine
