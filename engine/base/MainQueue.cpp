#include "base/MainQueue.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::mutex queueMutex;
std::vector<std::function<void()>> waitingJobs;

std::vector<std::function<void()>> takeJobs()
{
    const std::scoped_lock lock(queueMutex);
    return std::exchange(waitingJobs, {});
}

} // namespace

void postToMainThread(std::function<void()> job)
{
    const std::scoped_lock lock(queueMutex);
    waitingJobs.push_back(std::move(job));
}

void runMainThreadJobs()
{
    for (const auto& job : takeJobs())
        job();
}

void discardMainThreadJobs()
{
    takeJobs();
}

} // namespace engine
