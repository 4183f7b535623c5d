/*
 * Each reading asks the replacement clock if one is set, and the system's clock otherwise.
 */
#include "base/WallClock.h"

namespace engine {
namespace {

std::function<WallTime()> replacement;

} // namespace

WallTime wallClockNow()
{
    return replacement ? replacement() : std::chrono::system_clock::now();
}

void setWallClock(std::function<WallTime()> clock)
{
    replacement = std::move(clock);
}

} // namespace engine
