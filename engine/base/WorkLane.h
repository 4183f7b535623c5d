#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>

namespace engine {

/// Work off the main thread. Every lane shares one small pool of worker threads, started on first use and
/// kept to the end of the process; a lane says how many of its jobs may run at once, and with one they run
/// one at a time in the order given, as the writes of a file must. A job touches nothing that belongs to the
/// main thread (see MainThread.h): it hands its results over through postToMainThread(), or through the
/// future of start().
///
/// A lane is made once, as a function's static, and used from the main thread. When it ends, as the
/// process does, its jobs that have not begun are dropped and those under way are waited for.
class WorkLane {
public:
    /// `width`: how many of its jobs may run at the same time; at least 1.
    explicit WorkLane(unsigned width = 1);
    WorkLane(const WorkLane&) = delete;
    WorkLane& operator=(const WorkLane&) = delete;
    ~WorkLane();

    /// The threads that the lanes share.
    static unsigned workerCount();

    void add(std::function<void()> job);

    /// As add(), with the job's result, or its exception, in the future.
    template <class Job>
    auto start(Job job) -> std::future<std::invoke_result_t<Job&>>
    {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job&>()>>(std::move(job));
        auto result = task->get_future();
        add([task] { (*task)(); });
        return result;
    }

    /// Waits until none of the lane's jobs waits or runs, so every job added before has ended. Never
    /// from a job of the same lane.
    void await();

    struct State;

private:
    std::unique_ptr<State> state_;
};

} // namespace engine
