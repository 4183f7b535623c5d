#include "render/Texture.h"

#include "base/Fault.h"
#include "base/Service.h"
#include "render/PictureDecoder.h"
#include "storage/Files.h"

#include <atomic>
#include <unordered_map>

namespace engine {
namespace {

constexpr std::size_t fewestPixelsWorthShedding = 128 * 128;

std::atomic<int> textureCount = 0;

using Cache = std::unordered_map<std::string, TextureRef>;

Cache& cache()
{
    static Cache* instance = nullptr;
    return *lazyService(instance);
}

bool isFullyOpaque(const Bitmap& bitmap)
{
    return std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; });
}

/// Shrinks the picture's box evenly until its corners are opaque, and then makes sure of the rest.
Rect findSolidArea(const Bitmap& bitmap)
{
    const auto isSolid = [&bitmap](int x, int y) { return bitmap.at(x, y) >> 24 == 0xFF; };
    for (int inset = 0; 2 * (inset + 1) < std::min(bitmap.width, bitmap.height); ++inset) {
        const int right = bitmap.width - 1 - inset;
        const int bottom = bitmap.height - 1 - inset;
        if (!isSolid(inset, inset) || !isSolid(right, inset) || !isSolid(inset, bottom) ||
            !isSolid(right, bottom))
            continue;
        for (int y = inset; y <= bottom; ++y) {
            for (int x = inset; x <= right; ++x) {
                if (!isSolid(x, y))
                    return {};
            }
        }
        const auto within = static_cast<float>(inset + 1);
        return {within, within, static_cast<float>(right) - within, static_cast<float>(bottom) - within};
    }
    return {};
}

} // namespace

TextureRef Texture::load(const std::string& path)
{
    if (const auto found = cache().find(path); found != cache().end())
        return found->second;

    const bool exists = packagedFileExists(path);
    std::optional<Bitmap> bitmap = exists ? decodePngFile(packagedPath(path)) : std::nullopt;
    if (!bitmap) {
        reportFault(path + (exists ? ": the picture is malformed" : ": the picture is missing"));
        return nullptr;
    }
    return cache()[path] = std::make_shared<Texture>(std::move(*bitmap), path);
}

TextureRef Texture::decode(std::string_view bytes)
{
    std::optional<Bitmap> bitmap = decodePicture(bytes);
    return bitmap ? std::make_shared<Texture>(std::move(*bitmap)) : nullptr;
}

void Texture::releaseUnused()
{
    std::erase_if(cache(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

int Texture::liveCount()
{
    return textureCount;
}

Texture::Texture(Bitmap bitmap, std::string path)
    : bitmap_(std::move(bitmap)), path_(std::move(path)), isOpaque_(isFullyOpaque(bitmap_)),
      solidArea_(findSolidArea(bitmap_))
{
    ++textureCount;
}

const Bitmap& Texture::bitmap() const
{
    if (bitmap_.pixels.empty() && !path_.empty()) {
        std::optional<Bitmap> again = decodePngFile(packagedPath(path_));
        const bool isSameSize = again && again->width == bitmap_.width && again->height == bitmap_.height;
        bitmap_ = isSameSize ? std::move(*again) : Bitmap::blank(bitmap_.width, bitmap_.height);
    }
    return bitmap_;
}

void Texture::shedPixels() const
{
    if (!path_.empty() && bitmap_.pixels.size() >= fewestPixelsWorthShedding)
        bitmap_.pixels = std::vector<std::uint32_t>();
}

Texture::~Texture()
{
    --textureCount;
}

} // namespace engine
