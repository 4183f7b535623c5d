#pragma once

#include "base/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Reads an XML property list of dict, array, string, integer, real, true and false, keeping the
/// order of the file. None when it is malformed.
std::optional<Value> parsePropertyList(std::string_view text);

/// A packaged property list. One that is missing or malformed is a fault, and gives the null value.
Value loadPropertyList(std::string_view path);

} // namespace engine
