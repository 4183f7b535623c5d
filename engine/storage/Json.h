#pragma once

#include "base/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// None unless `text` is one JSON value, nested no deeper than any real document is, whose strings are
/// all UTF-8 (a stray byte or a lone surrogate escape refuses the whole text).
/// A number with a fraction or an exponent, or beyond 64 bits, becomes a double.
std::optional<Value> parseJson(std::string_view text);

/// Compact JSON, with members in their order. A node or a number that is not finite becomes null, and a
/// byte of a string that belongs to no UTF-8 character becomes U+FFFD, so the result is always UTF-8.
std::string toJson(const Value& value);

} // namespace engine
