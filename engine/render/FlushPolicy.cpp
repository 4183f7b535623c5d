/*
 * Counts what has been handed to GL since the last flush and flushes when one of three limits is
 * reached; enter() comes before the batches of its box.
 */
#include "render/FlushPolicy.h"

namespace engine {

FlushPolicy::FlushPolicy(const DrawList& list, const PixelMapping& mapping, PacedFlushes& flushes)
    : list_(list), mapping_(mapping), flushes_(flushes),
      halfFrame_(static_cast<double>(mapping.frame().area()) / 2)
{
}

void FlushPolicy::enter(const PixelBox& box)
{
    isFilling_ = !hasFlushedEarly_ && static_cast<double>(box.area()) >= halfFrame_;
    filled_ = 0;
}

void FlushPolicy::handedOver(const DrawList::Batch& batch)
{
    if (isFilling_)
        filled_ += mapping_.areaOf(std::span(list_.vertices()).subspan(batch.firstVertex, batch.vertexCount));
    ++batches_;
    vertices_ += batch.vertexCount;
    const bool isHalfFilled = isFilling_ && filled_ >= halfFrame_;
    if (batches_ < batchesInAFlush && vertices_ < verticesInAFlush && !isHalfFilled)
        return;
    flushes_.flush();
    batches_ = 0;
    vertices_ = 0;
    // A flush while filling uses up the early one, even if the batch or vertex limit caused it.
    hasFlushedEarly_ = hasFlushedEarly_ || isFilling_;
    isFilling_ = false;
}

} // namespace engine
