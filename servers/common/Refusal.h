#pragma once

#include <stdexcept>
#include <string>

namespace standin {

/// Thrown by whatever handles a request, to turn it down. The server that received the request logs the
/// reason and goes on, so a reason never quotes a token or a password.
struct Refusal : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Refuses the request in hand unless `condition` holds.
inline void require(bool condition, const std::string& otherwise)
{
    if (!condition)
        throw Refusal(otherwise);
}

} // namespace standin
