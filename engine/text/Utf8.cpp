/*
 * Walks text that may hold malformed UTF-8, one character at a time. characterSize() alone judges
 * what is well formed, and the forward loops step with next(), which moves at least one byte
 * before the end, so they finish on any input and agree on where characters start.
 */
#include "text/Utf8.h"

#include <glib.h>

#include <algorithm>

namespace engine::utf8 {
namespace {

constexpr std::size_t longestCharacter = 4;
constexpr std::string_view replacementCharacter = "\uFFFD";

/// The size of the well-formed character at `index`, or 0.
std::size_t characterSize(std::string_view text, std::size_t index)
{
    if (static_cast<unsigned char>(text[index]) < 0x80)
        return 1;
    // GLib is told how many bytes are left, so it reads none beyond the view. Its error results
    // lie outside Unicode's range, so g_unichar_validate() turns them down.
    const gunichar character = g_utf8_get_char_validated(&text[index], std::ssize(text.substr(index)));
    return g_unichar_validate(character) ? g_unichar_to_utf8(character, nullptr) : 0;
}

} // namespace

bool isValid(std::string_view text)
{
    for (std::size_t index = 0; index < text.size(); index = next(text, index))
        if (characterSize(text, index) == 0)
            return false;
    return true;
}

std::string sanitised(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); index = next(text, index)) {
        const std::size_t size = characterSize(text, index);
        result += size > 0 ? text.substr(index, size) : replacementCharacter;
    }
    return result;
}

std::size_t length(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t index = 0; index < text.size(); index = next(text, index))
        ++count;
    return count;
}

std::string_view firstCharacters(std::string_view text, std::size_t count)
{
    std::size_t end = 0;
    for (; count > 0 && end < text.size(); --count)
        end = next(text, end);
    return text.substr(0, end);
}

std::string_view firstBytes(std::string_view text, std::size_t count)
{
    if (text.size() <= count)
        return text;
    std::size_t end = 0;
    for (std::size_t further = next(text, 0); further <= count; further = next(text, further))
        end = further;
    return text.substr(0, end);
}

std::size_t next(std::string_view text, std::size_t index)
{
    if (index >= text.size())
        return text.size();
    return index + std::max<std::size_t>(characterSize(text, index), 1);
}

std::size_t previous(std::string_view text, std::size_t index)
{
    index = std::min(index, text.size());
    for (std::size_t size = std::min(index, longestCharacter); size > 1; --size)
        if (characterSize(text, index - size) == size)
            return index - size;
    return index > 0 ? index - 1 : 0;
}

} // namespace engine::utf8
