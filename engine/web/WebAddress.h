#pragma once

#include <string>

namespace engine {

/// Whether it begins with "http://" or "https://".
bool isWebAddress(const std::string& address);
/// Where `reference` leads from the page at `base`; empty if either is malformed.
std::string resolveWebAddress(const std::string& base, const std::string& reference);

} // namespace engine
