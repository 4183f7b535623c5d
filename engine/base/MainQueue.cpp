#include "base/MainQueue.h"

#include "base/MainThread.h"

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

bool runMainThreadJobs()
{
    becomeMainThread();
    const auto jobs = takeJobs();
    for (const auto& job : jobs)
        job();
    return !jobs.empty();
}

void discardMainThreadJobs()
{
    takeJobs();
}

} // namespace engine
