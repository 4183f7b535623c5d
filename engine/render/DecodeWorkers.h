#pragma once

#include <functional>

namespace engine {

/// Runs `job` on one of a few threads kept for decoding, in the order given. Its results go to the main
/// thread through postToMainThread().
void runOnDecodeWorker(std::function<void()> job);

} // namespace engine
