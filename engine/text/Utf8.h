#pragma once

#include <string>
#include <string_view>

/// A character here is a code point; a byte that belongs to none counts as one character.
namespace engine::utf8 {

bool isValid(std::string_view text);
/// `text` with U+FFFD in place of each byte that belongs to no character.
std::string sanitised(std::string_view text);
/// The number of characters.
std::size_t length(std::string_view text);
/// The first `count` characters.
std::string_view firstCharacters(std::string_view text, std::size_t count);
/// The whole characters within the first `count` bytes.
std::string_view firstBytes(std::string_view text, std::size_t count);
/// The byte index of the character after the one at `index`; at most the text's size.
std::size_t next(std::string_view text, std::size_t index);
/// The byte index of the character that ends at `index`; at least 0.
std::size_t previous(std::string_view text, std::size_t index);

} // namespace engine::utf8
