#pragma once

#include <chrono>
#include <functional>

namespace engine {

using WallTime = std::chrono::system_clock::time_point;

/// The date and time. Nothing else in the game asks the system for it.
WallTime wallClockNow();

/// Replaces the system's clock; empty restores it.
void setWallClock(std::function<WallTime()> clock);

} // namespace engine
