#pragma once

#include "base/WallClock.h"

#include <functional>

namespace engine {

/// Hands `job` to the main thread, which runs it at the start of a frame. Safe on any thread.
void postToMainThread(std::function<void()> job);

/// As postToMainThread(), in the first frame that starts at `due` or later, by wallClockNow().
void postToMainThreadAt(WallTime due, std::function<void()> job);

/// Runs the jobs posted so far, oldest first, and then those that are due. Those that they post wait for
/// the next call. False if there were none.
bool runMainThreadJobs();

/// Drops the jobs that wait, due or not.
void discardMainThreadJobs();

} // namespace engine
