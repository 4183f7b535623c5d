#include "render/DecodeWorkers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

/// Enough to keep a frame's worth of pictures from the main thread without crowding it.
constexpr unsigned mostWorkers = 2;

class Workers {
public:
    Workers()
    {
        const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, mostWorkers);
        for (unsigned index = 0; index < count; ++index)
            threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers()
    {
        for (std::jthread& thread : threads_)
            thread.request_stop();
        waiting_.notify_all();
    }

    void add(std::function<void()> job)
    {
        {
            const std::scoped_lock lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        waiting_.notify_one();
    }

private:
    void work(const std::stop_token& stop)
    {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                if (!waiting_.wait(lock, stop, [this] { return !jobs_.empty(); }))
                    return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any waiting_;
    std::deque<std::function<void()>> jobs_;
    // Last, so that the threads end before what they use.
    std::vector<std::jthread> threads_;
};

} // namespace

void runOnDecodeWorker(std::function<void()> job)
{
    static Workers workers;
    workers.add(std::move(job));
}

} // namespace engine
