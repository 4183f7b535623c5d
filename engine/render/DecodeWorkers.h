#pragma once

#include <functional>

namespace engine {

/// Runs `job` on a worker thread (see base/WorkLane.h). At most two such jobs run at once, so they begin
/// in the order given but may end in another. Its results go to the main thread through postToMainThread().
void runOnDecodeWorker(std::function<void()> job);

} // namespace engine
