/*
 * Turns PNG, JPEG and GIF data into bitmaps of 32-bit pixels, alpha in the top byte and the
 * colours multiplied by it. decodePicture() picks a format by its signature, reads the size
 * straight from the header, and calls the loader only when that size is acceptable. PNG goes
 * through libpng right into the bitmap, the others through an SDL surface. A picture that is
 * refused or cannot be decoded gives an empty optional.
 */
#include "render/PictureDecoder.h"

#include <SDL_image.h>
#include <png.h>

#include <bit>
#include <climits>
#include <fstream>
#include <memory>

namespace engine {
namespace {

// The zero default stands for a size that was not found, which isAcceptable() refuses just as it
// does one too large.
struct Dimensions {
    unsigned width = 0;
    unsigned height = 0;

    bool isAcceptable() const
    {
        return width > 0 && height > 0 && width <= Bitmap::maxSide && height <= Bitmap::maxSide;
    }
};

/// Reads the numbers of a file's header; what lies beyond the end reads as 0.
struct Header {
    std::string_view bytes;

    unsigned byte(std::size_t at) const
    {
        return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0;
    }
    // The bytes 01 2C make 300 here, as 2C 01 do in little16().
    unsigned big16(std::size_t at) const { return byte(at) << 8 | byte(at + 1); }
    unsigned big32(std::size_t at) const { return big16(at) << 16 | big16(at + 2); }
    unsigned little16(std::size_t at) const { return byte(at + 1) << 8 | byte(at); }
};

// Eight bytes of signature and four of chunk length put the chunk's type at 12, and the two sides
// at 16 and 20.
Dimensions pngDimensions(Header header)
{
    constexpr unsigned headerChunk = 0x49484452; // "IHDR", which must come first
    if (header.big32(12) != headerChunk)
        return {};
    return {header.big32(16), header.big32(20)};
}

// Walks from segment to segment until one starts a frame, which gives the height before the width.
// The walk ends at the latest beyond the data, where the zero that is read is no marker prefix.
Dimensions jpegDimensions(Header header)
{
    constexpr unsigned markerPrefix = 0xFF;
    for (std::size_t at = 2; header.byte(at) == markerPrefix;) {
        const unsigned marker = header.byte(at + 1);
        const bool isTable = marker == 0xC4 || marker == 0xCC;
        const bool startsFrame = marker >= 0xC0 && marker <= 0xCF && !isTable;
        const bool hasLength = isTable || marker > 0xDA;
        if (startsFrame)
            return {header.big16(at + 7), header.big16(at + 5)};
        if (!hasLength)
            break;
        // A repeated FF is filler, passed one byte at a time. A segment's length counts its own
        // two bytes but not the marker's, so FF E0 00 10 moves on by 2 + 16 = 18.
        at += marker == markerPrefix ? 1 : 2 + header.big16(at + 2);
    }
    return {};
}

/// The first frame's own size, which need not be the one at the head of the file.
Dimensions gifDimensions(Header header)
{
    const unsigned flags = header.byte(10);
    // The low three bits tell the palette's size: 7 gives 3 << 8 = 768 bytes, three for each of
    // 256 colours.
    const unsigned paletteSize = flags & 0x80 ? 3U << ((flags & 7) + 1) : 0;
    std::size_t at = 13 + paletteSize;
    while (header.byte(at) == '!') {
        // Passes over an extension: two bytes of introducer and label, then blocks that each begin
        // with their length, up to an empty one.
        for (at += 2; header.byte(at) > 0;)
            at += 1 + header.byte(at);
        ++at;
    }
    if (header.byte(at) != ',')
        return {};
    return {header.little16(at + 5), header.little16(at + 7)};
}

void premultiply(Bitmap& bitmap)
{
    for (std::uint32_t& pixel : bitmap.pixels) {
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 0xFF)
            continue;
        // Rounds down: a channel of 200 at alpha 128 becomes 25600 / 255 = 100.
        const auto scaled = [=](int shift) { return (pixel >> shift & 0xFF) * alpha / 0xFF << shift; };
        pixel = alpha == 0 ? 0 : alpha << 24 | scaled(16) | scaled(8) | scaled(0);
    }
}

/// Reads the pixels of an image that has been begun, with no copy on the way, and frees it.
std::optional<Bitmap> finishPng(png_image& image)
{
    if (!Dimensions{image.width, image.height}.isAcceptable()) {
        // png_image_finish_read() frees the image itself, whether it succeeds or not, so only this
        // early way out has to.
        png_image_free(&image);
        return std::nullopt;
    }
    // Either order of bytes reads as the same word, 0xAARRGGBB, which premultiply() takes apart by
    // shifts.
    image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    // Without this, libpng takes 16-bit samples that state no gamma for linear light, and converts
    // them to other shades.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;

    Bitmap bitmap = Bitmap::blank(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr))
        return std::nullopt;
    premultiply(bitmap);
    return bitmap;
}

std::optional<Bitmap> loadPng(std::string_view bytes)
{
    png_image image{.version = PNG_IMAGE_VERSION};
    return png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) ? finishPng(image)
                                                                                : std::nullopt;
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

template <SDL_Surface* (*Load)(SDL_RWops*)>
std::optional<Bitmap> loadSurface(std::string_view bytes)
{
    // The size fits an int, since decodePicture() turns longer data away.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface decoded(Load(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    if (!decoded)
        return std::nullopt;
    const Surface straight(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0),
                           SDL_FreeSurface);
    if (!straight)
        return std::nullopt;

    Bitmap bitmap = Bitmap::blank(straight->w, straight->h);
    // The surface's rows may be padded, hence its own pitch; the bitmap's are packed at four bytes
    // a pixel.
    SDL_PremultiplyAlpha(bitmap.width, bitmap.height, SDL_PIXELFORMAT_ARGB8888, straight->pixels,
                         straight->pitch, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * 4);
    return bitmap;
}

struct Format {
    std::string_view signature;
    Dimensions (*dimensions)(Header);
    std::optional<Bitmap> (*load)(std::string_view bytes);
};

// PNG must stay first, because pngFileSize() takes its signature from there.
const Format formats[] = {{"\x89PNG\r\n\x1A\n", pngDimensions, loadPng},
                          {"\xFF\xD8", jpegDimensions, loadSurface<IMG_LoadJPG_RW>},
                          {"GIF8", gifDimensions, loadSurface<IMG_LoadGIF_RW>}};

} // namespace

std::optional<Bitmap> decodePicture(std::string_view bytes)
{
    if (bytes.size() > INT_MAX)
        return std::nullopt;
    for (const Format& format : formats)
        if (bytes.starts_with(format.signature) && format.dimensions({bytes}).isAcceptable())
            return format.load(bytes);
    return std::nullopt;
}

std::optional<Bitmap> decodePngFile(const std::filesystem::path& file)
{
    png_image image{.version = PNG_IMAGE_VERSION};
    return png_image_begin_read_from_file(&image, file.c_str()) ? finishPng(image) : std::nullopt;
}

std::optional<std::pair<int, int>> pngFileSize(const std::filesystem::path& file)
{
    // Just enough to reach the end of the height, at 20 + 4; a shorter file fails the read.
    constexpr std::size_t headerBytes = 24;
    std::string header(headerBytes, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(header.data(), headerBytes) || !header.starts_with(formats[0].signature))
        return std::nullopt;
    const Dimensions size = pngDimensions({header});
    if (!size.isAcceptable())
        return std::nullopt;
    return std::pair{static_cast<int>(size.width), static_cast<int>(size.height)};
}

} // namespace engine
