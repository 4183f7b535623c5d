#pragma once

#include "render/DrawList.h"
#include "render/FrameDamage.h"
#include "render/PacedFlushes.h"

namespace engine {

/// When the renderer flushes while it hands a frame over to GL. For the renderer's own use.
///
/// Software GL fills pixels only once it is flushed. So the renderer flushes after every so many batches or
/// vertices, and once a frame in a box that is most of the frame, as in a frame drawn whole after a change of
/// scene, as soon as what it has handed over there fills half the frame. The large pictures at the back soon
/// do, and software GL's threads fill them while the rest is handed over. Not more often: the rest of the
/// hand-over then competes with those threads for memory, and a frame of many boxes would pay in each of
/// them. Each flush goes through PacedFlushes, which keeps GL's threads at most a part behind. The driver
/// keeps what it was handed between two flushes until it takes that store up again, perhaps long after, so
/// a part has few enough vertices that its store stays small. Batches weigh more: each one that draws
/// otherwise than the one before it costs the store a copy of the driver's drawing state, a block of 64 KB,
/// so a part of 56 batches keeps about 3.5 MB. One policy lives for one frame.
class FlushPolicy {
public:
    /// Batches handed over between two flushes at most.
    static constexpr int batchesInAFlush = 56;
    /// Vertices handed over between two flushes at most, give or take a batch.
    static constexpr int verticesInAFlush = 2048;

    /// All three must outlive the policy.
    FlushPolicy(const DrawList& list, const PixelMapping& mapping, PacedFlushes& flushes);

    /// Starts to count what is handed over for `box`.
    void enter(const PixelBox& box);
    /// Counts a batch that has just been handed over, and flushes if that is due.
    void handedOver(const DrawList::Batch& batch);

private:
    const DrawList& list_;
    const PixelMapping& mapping_;
    PacedFlushes& flushes_;
    double halfFrame_;
    double filled_ = 0;
    bool isFilling_ = false;
    bool hasFlushedEarly_ = false;
    /// Since the last flush.
    int batches_ = 0;
    int vertices_ = 0;
};

} // namespace engine
