#pragma once

#include <array>
#include <cstdint>
#include <string>

/// Milliseconds since 1970, in decimal.
std::string getTime();

/// Seconds since 1970.
std::int64_t getTenTimeSecond();

/// The local year, month (1 to 12) and day.
std::array<int, 3> getLocationYMD();

/// The local time, as in "09:05:03 Sept 03 2024".
std::string getTimeString();

/// `seconds` since 1970 in UTC+8, the servers' time zone, as in "2024.01.01    01:05".
std::string timeSpanToTime(std::int64_t seconds);
