#pragma once

#include <functional>

namespace engine {

/// Hands `job` to the main thread, which runs it at the start of a frame. Safe on any thread.
void postToMainThread(std::function<void()> job);

/// Runs the jobs posted so far, oldest first. Those that they post wait for the next call.
/// False if there were none.
bool runMainThreadJobs();

/// Drops the jobs that wait.
void discardMainThreadJobs();

} // namespace engine
