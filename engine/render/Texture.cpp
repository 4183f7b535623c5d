#include "render/Texture.h"

#include "base/Fault.h"
#include "base/Service.h"
#include "render/PictureDecoder.h"
#include "storage/Files.h"

#include <atomic>
#include <unordered_map>

namespace engine {
namespace {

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

} // namespace

TextureRef Texture::load(const std::string& path)
{
    if (const auto found = cache().find(path); found != cache().end())
        return found->second;

    const std::optional<std::string> bytes = readPackagedFile(path);
    std::optional<Bitmap> bitmap = bytes ? decodePicture(*bytes) : std::nullopt;
    if (!bitmap) {
        reportFault(path + (bytes ? ": the picture is malformed" : ": the picture is missing"));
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
    : bitmap_(std::move(bitmap)), path_(std::move(path)), isOpaque_(isFullyOpaque(bitmap_))
{
    ++textureCount;
}

Texture::~Texture()
{
    --textureCount;
}

} // namespace engine
