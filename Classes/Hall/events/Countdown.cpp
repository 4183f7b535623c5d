/*
 * Turns seconds into a clock text with at least two digits a part.
 */
#include "Hall/events/Countdown.h"

#include <algorithm>
#include <chrono>

namespace {

std::string twoDigits(long number)
{
    return (number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

std::string countdownText(int seconds)
{
    // 3725 seconds give "01:02:05". Hours don't roll over into days.
    const std::chrono::hh_mm_ss time{std::chrono::seconds(std::max(seconds, 0))};
    return twoDigits(time.hours().count()) + ':' + twoDigits(time.minutes().count()) + ':' +
           twoDigits(time.seconds().count());
}
