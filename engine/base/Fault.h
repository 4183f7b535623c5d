#pragma once

#include <functional>
#include <string>

namespace engine {

/// Tells the developer that a shipped resource is missing or malformed. The game goes on.
void reportFault(const std::string& description);

/// Sends faults to `handler` in place of the standard error stream; empty restores the stream.
void setFaultHandler(std::function<void(const std::string&)> handler);

} // namespace engine
