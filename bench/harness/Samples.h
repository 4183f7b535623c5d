#pragma once

#include <algorithm>
#include <chrono>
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
