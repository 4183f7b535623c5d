/*
 * Turns seconds and milliseconds since 1970 into numbers and texts. Everything about the present
 * goes through `sinceEpoch`, the one place that reads the clock, and `localNow` breaks its seconds
 * down into the device's time zone. `timeSpanToTime` reads no clock and depends on no device zone.
 */
#include "core/utils/TimeUtils.h"

#include "base/WallClock.h"

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <sstream>

namespace {

// Indexed by `tm_mon`, which counts from 0. The table fixes "Sept" and keeps the month independent
// of the locale, which `%b` would follow.
constexpr std::array MON_ABBR{"Jan", "Feb", "Mar",  "Apr", "May", "Jun",
                              "Jul", "Aug", "Sept", "Oct", "Nov", "Dec"};
constexpr int TM_FIRST_YEAR = 1900;
constexpr std::int64_t SERVER_ZONE_OFFSET = 8 * 60 * 60;
/// Some thirty million years: far beyond any real date, and still within what the calendar can hold.
constexpr std::int64_t FARTHEST_SECOND = 1'000'000'000'000'000;

template <class Unit>
std::int64_t sinceEpoch()
{
    return std::chrono::floor<Unit>(engine::wallClockNow().time_since_epoch()).count();
}

std::tm localNow()
{
    const std::time_t now = getTenTimeSecond();
    std::tm parts{};
    localtime_r(&now, &parts);
    return parts;
}

std::string formatted(const std::tm& time, const char* format)
{
    return (std::ostringstream() << std::put_time(&time, format)).str();
}

} // namespace

std::string getTime()
{
    return std::to_string(sinceEpoch<std::chrono::milliseconds>());
}

std::int64_t getTenTimeSecond()
{
    return sinceEpoch<std::chrono::seconds>();
}

std::array<int, 3> getLocationYMD()
{
    const std::tm now = localNow();
    // `tm_year` counts from 1900 and `tm_mon` from 0, so 124 and 0 mean January 2024.
    return {TM_FIRST_YEAR + now.tm_year, now.tm_mon + 1, now.tm_mday};
}

std::string getTimeString()
{
    const std::tm now = localNow();
    return formatted(now, "%H:%M:%S ") + MON_ABBR[now.tm_mon] + formatted(now, " %d %Y");
}

std::string timeSpanToTime(std::int64_t seconds)
{
    // Clamped before the offset is added, so the sum cannot overflow. The shifted time is then
    // read as UTC: 0 becomes 28,800 and shows as "1970.01.01    08:00".
    const std::time_t shifted = std::clamp(seconds, -FARTHEST_SECOND, FARTHEST_SECOND) + SERVER_ZONE_OFFSET;
    std::tm parts{};
    gmtime_r(&shifted, &parts);
    return formatted(parts, "%Y.%m.%d    %H:%M");
}
