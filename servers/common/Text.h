#pragma once

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace standin {

/// The number that the whole of `text` spells, if it does and `Number` can hold it.
template <class Number, class... Base>
std::optional<Number> toNumber(std::string_view text, Base... base)
{
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base...);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

/// Whether `text` has from `least` to `most` characters, all of them out of `alphabet`.
inline bool isSpelledWith(std::string_view alphabet, std::string_view text, std::size_t least,
                          std::size_t most)
{
    return text.size() >= least && text.size() <= most && text.find_first_not_of(alphabet) == text.npos;
}

constexpr std::string_view DIGITS = "0123456789";

/// Whether `text` is a date of our age in milliseconds, as signatures carry it.
inline bool isTimeStamp(std::string_view text)
{
    constexpr std::size_t LENGTH = 13;
    return isSpelledWith(DIGITS, text, LENGTH, LENGTH);
}

/// The code points of UTF-8 `text`.
inline std::size_t characterCount(std::string_view text)
{
    return std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
}

} // namespace standin
