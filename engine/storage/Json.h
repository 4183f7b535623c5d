#pragma once

#include "base/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// None unless `text` is one JSON value, nested no deeper than any real document is.
/// A number with a fraction or an exponent, or beyond 64 bits, becomes a double.
std::optional<Value> parseJson(std::string_view text);

/// Compact JSON, with members in their order. A node or a number that is not finite becomes null.
std::string toJson(const Value& value);

} // namespace engine
