/*
 * Two lists under one mutex hold the jobs that are posted, and runMainThreadJobs() takes them out
 * under the lock but runs them after it is let go. A job may therefore post again without a
 * deadlock.
 */
#include "base/MainQueue.h"

#include "base/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct LaterJob {
    WallTime due;
    std::function<void()> job;
};

std::mutex queueMutex;
std::vector<std::function<void()>> waitingJobs;
std::vector<LaterJob> laterJobs;

std::vector<std::function<void()>> takeJobs(WallTime now)
{
    const std::scoped_lock lock(queueMutex);
    std::vector<std::function<void()>> jobs = std::exchange(waitingJobs, {});
    // Due jobs join behind the waiting ones in the order they were posted, not by time: with one
    // due at 5 posted before one due at 3, a call at 6 runs the first one first.
    std::erase_if(laterJobs, [&](LaterJob& later) {
        if (later.due > now)
            return false;
        jobs.push_back(std::move(later.job));
        return true;
    });
    return jobs;
}

} // namespace

void postToMainThread(std::function<void()> job)
{
    const std::scoped_lock lock(queueMutex);
    waitingJobs.push_back(std::move(job));
}

void postToMainThreadAt(WallTime due, std::function<void()> job)
{
    const std::scoped_lock lock(queueMutex);
    laterJobs.push_back({due, std::move(job)});
}

bool runMainThreadJobs()
{
    becomeMainThread();
    const auto jobs = takeJobs(wallClockNow());
    for (const auto& job : jobs)
        job();
    return !jobs.empty();
}

void discardMainThreadJobs()
{
    // Ended once the lock is let go, for what they hold may post again as it ends.
    std::vector<std::function<void()>> waiting;
    std::vector<LaterJob> later;
    // Locals end in reverse order, so the lock must be declared after both lists to be released
    // before they are destroyed.
    const std::scoped_lock lock(queueMutex);
    waiting.swap(waitingJobs);
    later.swap(laterJobs);
}

} // namespace engine
