#include "base/WorkLane.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <unistd.h>

namespace engine {
namespace {
class Pool;
}

struct WorkLane::State {
    unsigned width = 1;
    std::deque<std::function<void()>> waiting;
    unsigned running = 0;
    /// The pool of the process that uses the lane.
    Pool* pool = nullptr;

    bool mayStartOne() const { return !waiting.empty() && running < width; }
};

namespace {

/// Pictures take at most two threads, enough for a frame's worth without crowding the main thread; one
/// more keeps the disk and the rest from waiting behind them.
constexpr unsigned mostThreadsForPictures = 2;

/// Lives as long as the process, and its threads with it.
class Pool {
public:
    Pool()
    {
        for (unsigned index = 0; index < WorkLane::workerCount(); ++index)
            std::thread([this] { work(); }).detach();
    }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    ~Pool() = delete;

    void enter(WorkLane::State& lane)
    {
        const std::scoped_lock lock(mutex_);
        lane.pool = this;
        lanes_.push_back(&lane);
    }

    void leave(WorkLane::State& lane)
    {
        std::deque<std::function<void()>> dropped;
        {
            const std::scoped_lock lock(mutex_);
            dropped.swap(lane.waiting);
        }
        dropped.clear(); // outside the lock, for what a job holds may add to a lane as it ends
        std::unique_lock lock(mutex_);
        jobEnded_.wait(lock, [&lane] { return lane.running == 0; });
        std::erase(lanes_, &lane);
    }

    void add(WorkLane::State& lane, std::function<void()> job)
    {
        {
            const std::scoped_lock lock(mutex_);
            lane.waiting.push_back(std::move(job));
        }
        jobArrived_.notify_one();
    }

    void await(WorkLane::State& lane)
    {
        std::unique_lock lock(mutex_);
        jobEnded_.wait(lock, [&lane] { return lane.waiting.empty() && lane.running == 0; });
    }

private:
    [[noreturn]] void work()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            WorkLane::State* lane = nullptr;
            jobArrived_.wait(lock, [&] { return (lane = nextLane()) != nullptr; });
            std::function<void()> job = std::move(lane->waiting.front());
            lane->waiting.pop_front();
            ++lane->running;
            lock.unlock();
            job();
            job = nullptr; // what it holds ends before the job counts as ended
            lock.lock();
            --lane->running;
            jobEnded_.notify_all();
            if (lane->mayStartOne())
                jobArrived_.notify_one(); // in case this thread takes another lane's job
        }
    }

    /// Lanes take turns, so that a long queue of pictures holds no write back.
    WorkLane::State* nextLane()
    {
        for (std::size_t tried = 0; tried < lanes_.size(); ++tried) {
            WorkLane::State* lane = lanes_[(nextLane_ + tried) % lanes_.size()];
            if (lane->mayStartOne()) {
                nextLane_ = (nextLane_ + tried + 1) % lanes_.size();
                return lane;
            }
        }
        return nullptr;
    }

    std::mutex mutex_;
    std::condition_variable jobArrived_;
    std::condition_variable jobEnded_;
    std::vector<WorkLane::State*> lanes_;
    std::size_t nextLane_ = 0;
};

/// Made by the first lane, so that it outlives them all. A child that a fork made has none of its parent's
/// threads, and may find the parent's locks taken: it gets a pool of its own, and leaves the parent's alone.
Pool& pool()
{
    static pid_t owner = 0;
    static Pool* threads = nullptr;
    if (owner != ::getpid()) {
        owner = ::getpid();
        threads = new Pool(); // NOLINT(cppcoreguidelines-owning-memory): kept to the end
    }
    return *threads;
}

/// The pool of this process, which a lane of its parent's enters afresh, without what waited or ran
/// there: that is the parent's to do.
Pool& poolOf(WorkLane::State& lane)
{
    Pool& current = pool();
    if (lane.pool != &current) {
        lane.waiting.clear();
        lane.running = 0;
        current.enter(lane);
    }
    return current;
}

} // namespace

WorkLane::WorkLane(unsigned width) : state_(std::make_unique<State>())
{
    state_->width = std::max(width, 1U);
    poolOf(*state_);
}

WorkLane::~WorkLane()
{
    poolOf(*state_).leave(*state_);
}

unsigned WorkLane::workerCount()
{
    return std::clamp(std::thread::hardware_concurrency() / 2, 1U, mostThreadsForPictures) + 1;
}

void WorkLane::add(std::function<void()> job)
{
    poolOf(*state_).add(*state_, std::move(job));
}

void WorkLane::await()
{
    poolOf(*state_).await(*state_);
}

} // namespace engine
