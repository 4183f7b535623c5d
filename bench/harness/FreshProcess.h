#pragma once

#include <functional>
#include <vector>

/// Runs `work` in a copy of this process, which must have no other thread, and returns its numbers.
/// Throws if it does.
std::vector<double> inFreshProcess(const std::function<std::vector<double>()>& work);
