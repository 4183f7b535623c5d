#pragma once

#include <stdexcept>
#include <string>

/// Ends a measurement that is not measuring what it claims to.
inline void require(bool holds, const std::string& otherwise)
{
    if (!holds)
        throw std::runtime_error(otherwise);
}
