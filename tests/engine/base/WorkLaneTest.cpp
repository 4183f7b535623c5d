/*
 * Checks how WorkLane shares out its jobs: how many run at once, in what order, and what happens
 * to them when the lane ends. Overlap measures from inside the jobs how many run together, while
 * promises and futures hold jobs at a known point. Waits that could hang are mostly cut off after
 * five seconds, so that a broken lane tends to fail a check instead.
 */
#include "base/WorkLane.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

using namespace engine;
using namespace std::chrono_literals;

namespace {

/// Counts the jobs that run at once, and the most that ever did.
struct Overlap {
    std::atomic<int> now = 0;
    std::atomic<int> most = 0;

    void enter()
    {
        const int running = ++now;
        // A failed exchange loads the current value into `seen`, so the loop ends once another job
        // has recorded as many. With 3 running and 2 recorded, it writes 3, unless another job has
        // just written 4.
        for (int seen = most; seen < running && !most.compare_exchange_weak(seen, running);) {
        }
    }
    void leave() { --now; }
};

} // namespace

TEST(WorkLaneTest, ALaneOfOneRunsItsJobsOneAtATimeInOrderAndAwaitWaitsForThemAll)
{
    WorkLane lane;
    Overlap overlap;
    std::vector<int> order; // written by one job at a time, read once they have all ended
    for (int job = 0; job < 40; ++job)
        lane.add([&, job] {
            overlap.enter();
            // The pause gives a second job time to overlap, if the lane would let it.
            std::this_thread::sleep_for(100us);
            order.push_back(job);
            overlap.leave();
        });
    lane.await();

    ASSERT_EQ(order.size(), 40U);
    for (int job = 0; job < 40; ++job)
        EXPECT_EQ(order[job], job);
    EXPECT_EQ(overlap.most, 1);
    EXPECT_EQ(lane.start([] { return 7; }).get(), 7);
}

TEST(WorkLaneTest, AWideLaneRunsItsWidthAtOnceAndHoldsNoOtherLaneBack)
{
    // One worker is left over for the other lane. With 4 workers, 3 of the 5 jobs run and 2 wait.
    const unsigned width = WorkLane::workerCount() - 1; // as the pictures' lane takes
    WorkLane wide(width);
    WorkLane other;
    Overlap overlap;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    for (unsigned job = 0; job < width + 2; ++job)
        wide.add([&overlap, released] {
            overlap.enter();
            released.wait_for(5s);
            overlap.leave();
        });

    // Asked for while the wide lane's jobs are still held, so it can only be answered by a worker
    // which that lane leaves free.
    std::future<int> answer = other.start([] { return 1; });
    EXPECT_EQ(answer.wait_for(5s), std::future_status::ready) << "a full lane held another back";
    for (const auto limit = std::chrono::steady_clock::now() + 5s;
         overlap.now < static_cast<int>(width) && std::chrono::steady_clock::now() < limit;)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(overlap.now, static_cast<int>(width));
    // The jobs must be released before await(), which would otherwise sit out their five seconds.
    release.set_value();
    wide.await();
    EXPECT_EQ(overlap.most, static_cast<int>(width));
}

TEST(WorkLaneTest, AnEndingLaneWaitsForTheJobUnderWayAndDropsThoseThatWait)
{
    std::promise<void> begun;
    std::promise<void> secondAdded;
    std::atomic<bool> hasFirstEnded = false;
    auto second = std::make_shared<int>(0);
    {
        WorkLane lane;
        // This job holds `second` by reference and the next one holds a copy, so the use count
        // falls to 1 only when the lane destroys the waiting job.
        lane.add([&, added = secondAdded.get_future().share()] {
            begun.set_value();
            added.wait();
            // Until the lane has let the second job go, which it must do without waiting for this one.
            for (const auto limit = std::chrono::steady_clock::now() + 5s;
                 second.use_count() > 1 && std::chrono::steady_clock::now() < limit;)
                std::this_thread::sleep_for(1ms);
            hasFirstEnded = true;
        });
        lane.add([second] { ++*second; });
        secondAdded.set_value();
        // The lane may end only once the first job is running; otherwise that job could be dropped
        // as well.
        begun.get_future().wait();
    }
    EXPECT_TRUE(hasFirstEnded);
    EXPECT_EQ(*second, 0);
    EXPECT_EQ(second.use_count(), 1);
}
