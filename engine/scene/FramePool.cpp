#include "scene/FramePool.h"

#include "base/Service.h"

#include <utility>

namespace engine {

FramePool& FramePool::instance()
{
    static FramePool* pool = nullptr;
    return *lazyService(pool);
}

void FramePool::drain()
{
    // A dying node may remove others, which then join the pool.
    while (!nodes_.empty())
        std::exchange(nodes_, {}).clear();
}

} // namespace engine
