#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

/// A colour with straight (not premultiplied) alpha; white by default.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// From 0xRRGGBB.
    static constexpr Color rgb(std::uint32_t hex)
    {
        return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
                static_cast<std::uint8_t>(hex)};
    }

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    /// With its alpha multiplied by `opacity`, from 0 to 1.
    Color faded(float opacity) const
    {
        return withAlpha(static_cast<std::uint8_t>(std::lround(a * opacity)));
    }
    constexpr bool operator==(const Color&) const = default;
};

namespace colors {
constexpr Color white{};
constexpr Color black{0, 0, 0};
constexpr Color orange{255, 127, 0};
} // namespace colors

} // namespace engine
