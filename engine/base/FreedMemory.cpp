#include "base/FreedMemory.h"

#include "base/WorkLane.h"

#include <malloc.h>

#include <atomic>

namespace engine {

void returnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void returnFreedMemorySoon()
{
    static std::atomic<bool> isWanted{false};
    static std::atomic<bool> isUnderWay{false};
    static WorkLane lane;
    isWanted = true;
    if (isUnderWay.exchange(true))
        return;
    lane.add([] {
        // One asked for while the last was ending is not lost: either this job or a new one takes it.
        do {
            while (isWanted.exchange(false))
                returnFreedMemory();
            isUnderWay = false;
        } while (isWanted && !isUnderWay.exchange(true));
    });
}

} // namespace engine
