/*
 * Turns the command line into HostOptions, taking each name with the value after it from left to
 * right. Options may come in any order, and the last of a repeated one wins. The first mistake
 * ends the parse with an exception, so the caller gets complete options or none.
 */
#include "HostOptions.h"

#include <charconv>
#include <stdexcept>

namespace platform {
namespace {

constexpr int smallestSide = 100;
constexpr int largestSide = 8192;

std::optional<int> parsePixels(std::string_view text, int least)
{
    int pixels = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), pixels);
    // The number must fill the whole text: "12px" stops early, and an empty or overflowing one
    // sets `error`.
    const bool isValid =
        error == std::errc() && end == text.end() && pixels >= least && pixels <= largestSide;
    return isValid ? std::optional(pixels) : std::nullopt;
}

/// Reads `value`, which must look like `form`: two numbers of pixels around `separator`.
std::pair<int, int> parsePair(const std::string& value, const std::string& form, char separator, int least)
{
    const auto at = value.find(separator);
    const auto first = parsePixels(value.substr(0, at), least);
    // Without a separator `at + 1` would wrap to 0, and "800" would pass as both numbers. A second
    // separator, as in "1x2x3", fails because "2x3" is no number.
    const auto second = at == std::string::npos ? std::nullopt : parsePixels(value.substr(at + 1), least);
    if (!first || !second)
        throw std::runtime_error("expected " + form + " with " + std::to_string(least) + " to " +
                                 std::to_string(largestSide) + " pixels each, not \"" + value + '"');
    return {*first, *second};
}

} // namespace

HostOptions HostOptions::parse(std::span<const std::string> arguments)
{
    HostOptions options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& name = *next++;
        const auto value = [&]() -> const std::string& {
            // An empty value counts as missing. One that looks like an option is taken as it
            // stands, so "--data --size" names a folder "--size".
            if (next == arguments.end() || next->empty())
                throw std::runtime_error(name + " needs a value");
            return *next++;
        };

        if (name == "--resources") {
            options.resources = value();
        } else if (name == "--data") {
            options.data = value();
        } else if (name == "--config") {
            options.config = value();
        } else if (name == "--size") {
            const auto [width, height] = parsePair(value(), "--size WxH", 'x', smallestSide);
            options.size = {width, height};
        } else if (name == "--safe-area") {
            // Zero is allowed here, for a screen covered at one end or not at all.
            std::tie(options.safeTop, options.safeBottom) =
                parsePair(value(), "--safe-area TOP,BOTTOM", ',', 0);
        } else {
            throw std::runtime_error("unknown option " + name);
        }
    }
    // Checked after the loop, as either may come last.
    if (options.resources.empty() || options.data.empty())
        throw std::runtime_error("--resources DIR and --data DIR are needed");
    return options;
}

} // namespace platform
