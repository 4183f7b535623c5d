#pragma once

#include <cstddef>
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

/// One bit for each texel of a picture, row after row from the top-left.
class TexelBits {
public:
    TexelBits() = default;
    TexelBits(int width, int height)
        : width_(width), words_((static_cast<std::size_t>(width) * height + bitsPerWord - 1) / bitsPerWord)
    {
    }

    bool isEmpty() const { return words_.empty(); }
    bool at(int x, int y) const
    {
        const std::size_t bit = index(x, y);
        return (words_[bit / bitsPerWord] >> (bit % bitsPerWord) & 1) != 0;
    }
    void set(int x, int y)
    {
        const std::size_t bit = index(x, y);
        words_[bit / bitsPerWord] |= std::uint64_t{1} << (bit % bitsPerWord);
    }
    /// What it takes up, in bytes.
    std::size_t bytes() const { return words_.size() * sizeof(std::uint64_t); }

private:
    static constexpr std::size_t bitsPerWord = 64;

    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    std::vector<std::uint64_t> words_;
};

} // namespace engine
