#pragma once

#include "base/Value.h"
#include "soak/tools/Chance.h"

#include <string>

/// A number at which arithmetic, an index or a conversion may go wrong.
std::int64_t awkwardNumber(Chance& chance);

/// A text that is empty, long, not UTF-8, two-directional, or looks like markup, a path or a number.
std::string awkwardText(Chance& chance);

/// `bytes` cut short, or with some of them changed, left out, repeated or swapped.
std::string mutatedBytes(std::string bytes, Chance& chance);

/// Mostly sound JSON with a few of its values changed, retyped, left out or repeated; at times damaged
/// as bytes.
std::string mutatedJson(const engine::Value& document, Chance& chance);
