/*
 * Reads the attributes of a layout element as typed values. Lists are split at spaces by wordsOf,
 * and the words go on to toNumber or toLength, while colours are left to the theme. An absent
 * attribute gives an empty result, or the first word of a choice. A number, a choice or a count of
 * words that does not fit ends in reject, which throws a Fault with the attribute's place.
 */
#include "ui/layout/Attributes.h"

#include <charconv>

namespace engine::layout {
namespace {

/// Nothing in a layout is larger, and so every number is safe to turn into an int.
constexpr float LARGEST_NUMBER = 1e6F;

[[noreturn]] void reject(const Attribute& attribute, const std::string& expected)
{
    throw Fault(attribute.place, inQuotes(attribute.value) + " is not " + expected);
}

// The words are views into the text and last no longer than it. Several spaces in a row separate
// like one.
std::vector<std::string_view> wordsOf(std::string_view text)
{
    std::vector<std::string_view> words;
    for (std::size_t start = 0; (start = text.find_first_not_of(' ', start)) != text.npos;) {
        // For the last word find gives npos, and substr then stops at the end of the text.
        words.push_back(text.substr(start, text.find(' ', start) - start));
        start += words.back().size();
    }
    return words;
}

std::vector<std::string_view> wordsOf(const Attribute& attribute, std::size_t count)
{
    auto words = wordsOf(attribute.value);
    if (words.size() != count)
        reject(attribute, count == 1 ? "one value" : std::to_string(count) + " values");
    return words;
}

float toNumber(std::string_view word, const Attribute& attribute)
{
    float number = 0;
    const char* last = word.data() + word.size();
    const auto [end, error] = std::from_chars(word.data(), last, number);
    // The whole word must be a number, so "12px" fails, as does an empty word. The negated
    // comparison also turns away NaN, which from_chars accepts and which no comparison holds for.
    if (error != std::errc() || end != last || !(std::abs(number) <= LARGEST_NUMBER))
        reject(attribute, "numeric");
    return number;
}

float toLength(std::string_view word, float whole, const Attribute& attribute)
{
    if (!word.ends_with('%'))
        return toNumber(word, attribute);
    // "25%" of a whole of 400 is 100. A lone "%" leaves an empty word, which is rejected.
    return whole * toNumber(word.substr(0, word.size() - 1), attribute) / 100;
}

} // namespace

std::string Attributes::text(std::string_view name) const
{
    const Attribute* attribute = element_.find(name);
    return attribute ? attribute->value : std::string();
}

std::optional<bool> Attributes::flag(std::string_view name) const
{
    // Checked first, since choice gives 0 for an absent attribute, which would read as false.
    if (!element_.find(name))
        return std::nullopt;
    return choice(name, {"false", "true"}) == 1;
}

int Attributes::choice(std::string_view name, std::initializer_list<std::string_view> words) const
{
    const Attribute* attribute = element_.find(name);
    // The first word is thus the default, and a caller cannot tell it from an absent attribute.
    if (!attribute)
        return 0;
    const auto found = std::ranges::find(words, attribute->value);
    if (found == words.end())
        reject(*attribute, "a value of " + inQuotes(name));
    return static_cast<int>(found - words.begin());
}

std::optional<float> Attributes::number(std::string_view name) const
{
    const Attribute* attribute = element_.find(name);
    return attribute ? std::optional(toNumber(attribute->value, *attribute)) : std::nullopt;
}

std::optional<int> Attributes::integer(std::string_view name) const
{
    const auto value = number(name);
    // Cuts towards zero: 2.7 becomes 2, and -2.7 becomes -2.
    return value ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

std::optional<float> Attributes::width(std::string_view name) const
{
    const Attribute* attribute = element_.find(name);
    return attribute ? std::optional(toLength(attribute->value, parent_.width, *attribute)) : std::nullopt;
}

std::optional<Vec2> Attributes::factors(std::string_view name) const
{
    const Attribute* attribute = element_.find(name);
    if (!attribute)
        return std::nullopt;
    // One word serves both axes, as front and back are then the same: "2" gives 2 and 2. A space
    // anywhere, even at the end, calls for two words.
    const auto words = wordsOf(*attribute, attribute->value.find(' ') == std::string::npos ? 1 : 2);
    return Vec2{toNumber(words.front(), *attribute), toNumber(words.back(), *attribute)};
}

std::optional<Vec2> Attributes::point(std::string_view name) const
{
    const Attribute* attribute = element_.find(name);
    if (!attribute)
        return std::nullopt;
    const auto words = wordsOf(*attribute, 2);
    // Each axis takes its percentage of its own side: in a parent of 200 by 100, "50% 10%" gives
    // 100 and 10.
    return Vec2{toLength(words[0], parent_.width, *attribute),
                toLength(words[1], parent_.height, *attribute)};
}

std::optional<Size> Attributes::size(std::string_view name) const
{
    const auto pair = point(name);
    return pair ? std::optional(Size{pair->x, pair->y}) : std::nullopt;
}

Insets Attributes::insets(std::string_view name) const
{
    const Attribute* attribute = element_.find(name);
    if (!attribute)
        return {};
    const auto words = wordsOf(*attribute, 4);
    // A percentage is rejected here, as toNumber takes none. The four numbers keep the order in
    // which they are written.
    const auto side = [&](std::size_t index) { return toNumber(words[index], *attribute); };
    return {side(0), side(1), side(2), side(3)};
}

std::optional<Color> Attributes::color(std::string_view name) const
{
    const Attribute* attribute = element_.find(name);
    return attribute ? std::optional(theme_.color(attribute->value, attribute->place)) : std::nullopt;
}

std::optional<Attributes::Effect> Attributes::effect(std::string_view name, std::size_t count) const
{
    const Attribute* attribute = element_.find(name);
    if (!attribute)
        return std::nullopt;
    // The colour comes first and the numbers after it, so a count of 2 needs exactly three words.
    const auto words = wordsOf(*attribute, count + 1);
    Effect effect{theme_.color(words.front(), attribute->place)};
    for (const std::string_view word : std::span(words).subspan(1))
        effect.numbers.push_back(toNumber(word, *attribute));
    return effect;
}

} // namespace engine::layout
