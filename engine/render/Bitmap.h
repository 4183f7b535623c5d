#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// Pixels in memory: premultiplied 0xAARRGGBB, row after row from the top-left.
struct Bitmap {
    /// No picture is wider or taller than this.
    static constexpr int maxSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    /// A transparent bitmap.
    static Bitmap blank(int width, int height)
    {
        return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    }

    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Converts to or from the byte order that GL calls RGBA.
    Bitmap withRedAndBlueSwapped() const
    {
        Bitmap swapped = *this;
        for (std::uint32_t& pixel : swapped.pixels)
            pixel = (pixel & 0xFF00FF00) | (pixel >> 16 & 0xFF) | (pixel & 0xFF) << 16;
        return swapped;
    }
};

} // namespace engine
