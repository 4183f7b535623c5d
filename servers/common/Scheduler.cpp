/*
 * Keeps the jobs in a map ordered by due time and then by serial, and steps the clock from one to
 * the next.
 */
#include "common/Scheduler.h"

namespace standin {

void Scheduler::advance(double seconds)
{
    const double end = now_ + seconds;
    while (!jobs_.empty() && jobs_.begin()->first.due <= end) {
        // The job leaves the map before it runs, so it can set or cancel timers, or destroy its
        // owner, without destroying itself.
        const auto job = jobs_.extract(jobs_.begin());
        now_ = job.key().due;
        job.mapped().run();
    }
    now_ = end;
}

TimerId Timers::after(double seconds, std::function<void()> job)
{
    const TimerId timer{scheduler_.now_ + seconds, ++scheduler_.lastSerial_};
    scheduler_.jobs_.emplace(timer, Scheduler::Job{this, std::move(job)});
    return timer;
}

void Timers::cancelAll()
{
    std::erase_if(scheduler_.jobs_, [this](const auto& entry) { return entry.second.owner == this; });
}

} // namespace standin
