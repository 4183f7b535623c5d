#include "render/DecodeWorkers.h"

#include "base/WorkLane.h"

namespace engine {

void runOnDecodeWorker(std::function<void()> job)
{
    // All the workers but one, which the disk and the rest keep.
    static WorkLane decoding(WorkLane::workerCount() - 1);
    decoding.add(std::move(job));
}

} // namespace engine
