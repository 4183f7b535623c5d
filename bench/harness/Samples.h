#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

/// Readings of one quantity.
class Samples {
public:
    void add(double value) { values_.insert(std::ranges::upper_bound(values_, value), value); }
    std::size_t count() const { return values_.size(); }
    /// What is usual, whatever else the machine was doing now and then.
    double median() const { return values_.at(values_.size() / 2); }

private:
    std::vector<double> values_;
};

class Stopwatch {
public:
    double milliseconds() const
    {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// The time that this thread has spent on a core, leaving out its waits for other threads.
class ThreadClock {
public:
    double milliseconds() const { return now() - start_; }

private:
    static double now()
    {
        timespec spent{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
        constexpr double msPerSecond = 1e3;
        constexpr double nsPerMs = 1e6;
        return static_cast<double>(spent.tv_sec) * msPerSecond + static_cast<double>(spent.tv_nsec) / nsPerMs;
    }

    double start_ = now();
};
