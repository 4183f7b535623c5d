#include "render/Texture.h"

#include "base/Fault.h"
#include "base/MainQueue.h"
#include "base/Service.h"
#include "render/DecodeWorkers.h"
#include "render/PictureDecoder.h"
#include "storage/Files.h"

#include <atomic>
#include <unordered_map>

namespace engine {
namespace {

std::atomic<int> textureCount = 0;

// Only the main thread reads or writes these.
bool isDecodingInBackground = false;
int undecodedCount = 0;
std::vector<std::weak_ptr<const Texture>> freshTextures;
std::unordered_map<const void*, std::size_t> uploadBacklogs;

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

/// Starts a worker on the picture, whose header has been read. Null if the header is unfit.
TextureRef loadInBackground(const std::string& path)
{
    std::filesystem::path file = packagedPath(path);
    const auto size = pngFileSize(file);
    if (!size)
        return nullptr;
    auto promise = std::make_shared<std::promise<Texture::Pixels>>();
    auto texture = std::make_shared<const Texture>(
        Size{static_cast<float>(size->first), static_cast<float>(size->second)}, path, promise->get_future());
    runOnDecodeWorker([promise, file = std::move(file), weak = std::weak_ptr(texture)] {
        std::optional<Bitmap> bitmap = decodePngFile(file);
        promise->set_value(bitmap ? Texture::Pixels::of(std::move(*bitmap)) : Texture::Pixels{});
        postToMainThread([weak] {
            if (const TextureRef arrived = weak.lock())
                arrived->settle();
        });
    });
    return texture;
}

TextureRef loadAtOnce(const std::string& path)
{
    std::optional<Bitmap> bitmap = decodePngFile(packagedPath(path));
    return bitmap ? std::make_shared<const Texture>(std::move(*bitmap), path) : nullptr;
}

} // namespace

Texture::Pixels Texture::Pixels::of(Bitmap bitmap)
{
    const bool isOpaque = isFullyOpaque(bitmap);
    const Rect solidArea = findSolidArea(bitmap);
    return {std::move(bitmap), isOpaque, solidArea};
}

TextureRef Texture::load(const std::string& path)
{
    if (const auto found = cache().find(path); found != cache().end())
        return found->second;

    const bool exists = packagedFileExists(path);
    TextureRef texture;
    if (exists)
        texture = isDecodingInBackground ? loadInBackground(path) : loadAtOnce(path);
    if (!texture) {
        reportFault(path + (exists ? ": the picture is malformed" : ": the picture is missing"));
        return nullptr;
    }
    return cache()[path] = texture;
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

void Texture::decodeInBackground(bool isOn)
{
    isDecodingInBackground = isOn;
}

bool Texture::decodesInBackground()
{
    return isDecodingInBackground;
}

bool Texture::areAllDecoded()
{
    // Asks the workers itself, so that no answer lost on its way through the queue holds a scene back.
    if (undecodedCount > 0) {
        for (const auto& [path, texture] : cache())
            texture->settle();
    }
    return undecodedCount == 0;
}

void Texture::awaitDecoding()
{
    for (const auto& [path, texture] : cache())
        texture->pixels();
}

Texture::Holders Texture::holdersNow()
{
    Holders holders;
    for (const auto& [path, texture] : cache())
        holders.emplace_back(texture, texture.use_count());
    return holders;
}

std::vector<TextureRef> Texture::takenUpSince(const Holders& before)
{
    std::unordered_map<const Texture*, long> heldBefore;
    for (const auto& [texture, holders] : before) {
        if (const TextureRef known = texture.lock())
            heldBefore[known.get()] = holders;
    }
    std::vector<TextureRef> takenUp;
    for (const auto& [path, texture] : cache()) {
        const auto known = heldBefore.find(texture.get());
        if (texture.use_count() > (known == heldBefore.end() ? 1 : known->second))
            takenUp.push_back(texture);
    }
    return takenUp;
}

std::vector<std::weak_ptr<const Texture>> Texture::takeFresh()
{
    return std::exchange(freshTextures, {});
}

void Texture::setUploadBacklog(const void* backEnd, std::size_t pictures)
{
    uploadBacklogs[backEnd] = pictures;
}

void Texture::endUploadBacklog(const void* backEnd)
{
    uploadBacklogs.erase(backEnd);
}

bool Texture::areAllUploaded()
{
    // With no back end to take them, fresh pictures wait for their first use.
    if (uploadBacklogs.empty())
        return true;
    return freshTextures.empty() &&
           std::ranges::all_of(uploadBacklogs, [](const auto& backlog) { return backlog.second == 0; });
}

Texture::Texture(Bitmap bitmap, std::string path)
    : size_{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)}, path_(std::move(path)),
      pixels_(Pixels::of(std::move(bitmap)))
{
    ++textureCount;
}

Texture::Texture(Size size, std::string path, std::future<Pixels> pixels)
    : size_(size), path_(std::move(path)), coming_(std::move(pixels))
{
    ++textureCount;
    ++undecodedCount;
}

const Bitmap& Texture::bitmap() const
{
    pixels();
    Bitmap& bitmap = pixels_.bitmap;
    if (bitmap.pixels.empty() && !path_.empty()) {
        std::optional<Bitmap> again = decodePngFile(packagedPath(path_));
        const bool isSameSize = again && again->width == bitmap.width && again->height == bitmap.height;
        bitmap = isSameSize ? std::move(*again) : Bitmap::blank(bitmap.width, bitmap.height);
    }
    return bitmap;
}

void Texture::shedPixels() const
{
    if (!path_.empty() && isDecoded())
        pixels_.bitmap.pixels = std::vector<std::uint32_t>();
}

bool Texture::settle() const
{
    if (coming_.valid() && coming_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        receive(coming_.get());
    return isDecoded();
}

const Texture::Pixels& Texture::pixels() const
{
    if (coming_.valid())
        receive(coming_.get());
    return pixels_;
}

void Texture::receive(Pixels pixels) const
{
    --undecodedCount;
    const auto width = static_cast<int>(size_.width);
    const auto height = static_cast<int>(size_.height);
    if (pixels.bitmap.width != width || pixels.bitmap.height != height) {
        reportFault(path_ + ": the picture is malformed");
        pixels = Pixels::of(Bitmap::blank(width, height));
    }
    pixels_ = std::move(pixels);
    freshTextures.push_back(weak_from_this());
}

Texture::~Texture()
{
    --textureCount;
    if (coming_.valid())
        --undecodedCount;
}

} // namespace engine
