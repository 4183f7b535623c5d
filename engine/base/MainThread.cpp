/*
 * One atomic holds the id of the main thread, which becomeMainThread() overwrites and the checks
 * compare with the caller's.
 */
#include "base/MainThread.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace engine {
namespace {

std::atomic<std::thread::id> mainThread{};

} // namespace

bool isOnMainThread()
{
    // Relaxed order is enough, since no other data is published through the id.
    const auto main = mainThread.load(std::memory_order_relaxed);
    return main == std::thread::id{} || main == std::this_thread::get_id();
}

void becomeMainThread()
{
    mainThread.store(std::this_thread::get_id(), std::memory_order_relaxed);
}

#ifndef NDEBUG
void expectMainThread(const char* what)
{
    if (isOnMainThread())
        return;
    std::fprintf(stderr, "quontaplay: %s is the main thread's, and another thread used it\n", what);
    std::abort();
}
#endif

} // namespace engine
