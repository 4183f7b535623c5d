#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

/// What a soak has counted, by name.
using Figures = std::map<std::string, long>;

/// This process's piece of a soak. An ordinary test run has no amount, and each soak picks a brief one.
struct Share {
    std::uint32_t seed = 1;
    std::optional<long> amount;
    Figures figures;
};

inline Share& share()
{
    static Share ofThisProcess;
    return ofThisProcess;
}

/// Adds to a figure, and gives its new value.
inline long count(const std::string& figure, long more = 1)
{
    return share().figures[figure] += more;
}
