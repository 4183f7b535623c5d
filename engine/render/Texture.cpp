/*
 * Loads pictures, shares those loaded by path through a cache, and can leave their decoding to
 * workers. A background load reads the size from the file's header and queues a decode; once there
 * is room, a worker fulfils the picture's promise, and settle() or await() takes the pixels over
 * on the main thread. They then join freshTextures for a back end to upload. shedPixels() frees
 * them and their share of pixelsAhead, which lets held decodes start, and bitmap() decodes the
 * file again if they are wanted later.
 */
#include "render/Texture.h"

#include "base/Fault.h"
#include "base/MainQueue.h"
#include "base/MainThread.h"
#include "base/Service.h"
#include "render/DecodeWorkers.h"
#include "render/PictureDecoder.h"
#include "storage/Files.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <unordered_map>

namespace engine {
namespace {

// Only the main thread reads or writes these.
int textureCount = 0;
bool isDecodingInBackground = false;
int undecodedCount = 0;
long mainThreadDecodes = 0;
int pixelReadsForbidden = 0;
std::vector<std::weak_ptr<const Texture>> freshTextures;
std::unordered_map<const void*, std::size_t> uploadBacklogs;

/// A decode that waits for room ahead of the uploads.
struct HeldDecode {
    // Weak, so that a waiting decode does not keep alive a picture that everyone else has let go.
    std::weak_ptr<const Texture> texture;
    std::function<void()> job;
};
std::deque<HeldDecode> heldDecodes;
/// The pixels of the pictures that workers have been given and whose pixels are not shed yet.
std::size_t pixelsAhead = 0;

/// Whether a back end uploads ahead of need, and so sheds what it has uploaded: only then is a decode held
/// back for room.
bool isRoomKept()
{
    return !uploadBacklogs.empty();
}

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
    // Stops while the result still has an area. A 10 by 10 picture whose corners are first opaque
    // at an inset of 2 gives right and bottom 7 and the area {3, 3, 4, 4}, one texel inside the
    // solid box.
    for (int inset = 0; 2 * (inset + 1) < std::min(bitmap.width, bitmap.height); ++inset) {
        const int right = bitmap.width - 1 - inset;
        const int bottom = bitmap.height - 1 - inset;
        if (!isSolid(inset, inset) || !isSolid(right, inset) || !isSolid(inset, bottom) ||
            !isSolid(right, bottom))
            continue;
        for (int y = inset; y <= bottom; ++y) {
            for (int x = inset; x <= right; ++x) {
                // The first box with opaque corners decides: a hole in it gives an empty area, and
                // no smaller box is tried.
                if (!isSolid(x, y))
                    return {};
            }
        }
        const auto within = static_cast<float>(inset + 1);
        return {within, within, static_cast<float>(right) - within, static_cast<float>(bottom) - within};
    }
    return {};
}

bool isOpaqueTexel(std::uint32_t pixel)
{
    return pixel >> 24 == 0xFF;
}

/// Marks the texels that are opaque together with the eight around them, the edge texels repeating
/// beyond the edges: first along each row, then across the rows.
TexelBits solidTexels(const Bitmap& bitmap)
{
    const int width = bitmap.width;
    const int height = bitmap.height;
    // Splitting the square of nine into two passes of three gives the same answer: a single clear
    // texel in the middle of a 5 by 5 picture unmarks the 3 by 3 block around it.
    std::vector<std::uint8_t> acrossRow(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            acrossRow[static_cast<std::size_t>(y) * width + x] =
                isOpaqueTexel(bitmap.at(std::max(0, x - 1), y)) && isOpaqueTexel(bitmap.at(x, y)) &&
                isOpaqueTexel(bitmap.at(std::min(width - 1, x + 1), y));
        }
    }
    const auto rowAt = [&](int x, int y) { return acrossRow[static_cast<std::size_t>(y) * width + x] != 0; };
    TexelBits solid(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (rowAt(x, std::max(0, y - 1)) && rowAt(x, y) && rowAt(x, std::min(height - 1, y + 1)))
                solid.set(x, y);
        }
    }
    return solid;
}

} // namespace

void Texture::startHeldDecodes()
{
    // Room is asked for before a decode is taken, whatever its size, so the last one may carry
    // pixelsAhead past the bound, and a picture larger than the bound still gets its turn. With no
    // back end the whole queue goes out.
    while (!heldDecodes.empty() && (!isRoomKept() || pixelsAhead < mostPixelsAhead)) {
        HeldDecode held = std::move(heldDecodes.front());
        heldDecodes.pop_front();
        if (const TextureRef texture = held.texture.lock()) {
            texture->takeRoomAhead();
            runOnDecodeWorker(std::move(held.job));
        }
    }
}

namespace {

/// Has a worker decode the picture, whose header has been read, once there is room. Null if the header is
/// unfit.
TextureRef loadInBackground(const std::string& path)
{
    std::filesystem::path file = packagedPath(path);
    const auto size = pngFileSize(file);
    if (!size)
        return nullptr;
    auto promise = std::make_shared<std::promise<Texture::Pixels>>();
    auto texture = std::make_shared<const Texture>(
        Size{static_cast<float>(size->first), static_cast<float>(size->second)}, path, promise->get_future());
    // The job holds the picture weakly: a last reference let go on a worker would run the
    // destructor there, and that expects the main thread.
    auto job = [promise, file = std::move(file), weak = std::weak_ptr(texture)] {
        std::optional<Bitmap> bitmap = decodePngFile(file);
        // Fulfilled even when decoding fails, since a promise dropped unfulfilled would make get()
        // throw; and before the post, so that settle() finds the pixels ready.
        promise->set_value(bitmap ? Texture::Pixels::of(std::move(*bitmap)) : Texture::Pixels{});
        postToMainThread([weak] {
            if (const TextureRef arrived = weak.lock())
                arrived->settle();
        });
    };
    heldDecodes.push_back({texture, std::move(job)});
    return texture;
}

TextureRef loadAtOnce(const std::string& path)
{
    std::optional<Bitmap> bitmap = decodePngFile(packagedPath(path));
    return bitmap ? std::make_shared<const Texture>(std::move(*bitmap), path) : nullptr;
}

} // namespace

Texture::Shape Texture::Shape::of(const Bitmap& bitmap)
{
    Shape shape;
    const int width = bitmap.width;
    const int height = bitmap.height;
    if (width <= 0 || height <= 0)
        return shape;
    if (static_cast<long>(width) * height <= mostShapedTexels) {
        shape.solid = solidTexels(bitmap);
        shape.seen = TexelBits(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (bitmap.at(x, y) >> 24 != 0)
                    shape.seen.set(x, y);
            }
        }
    }
    if (static_cast<long>(width) * height > mostChangesTexels)
        return shape;
    shape.changesAlongX = TexelBits(width, height);
    shape.changesAlongY = TexelBits(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Marks the texel after each change: a row of colours A A B B sets x = 2 alone, and
            // the first column is never set.
            if (x > 0 && bitmap.at(x, y) != bitmap.at(x - 1, y))
                shape.changesAlongX.set(x, y);
            if (y > 0 && bitmap.at(x, y) != bitmap.at(x, y - 1))
                shape.changesAlongY.set(x, y);
        }
    }
    return shape;
}

Texture::Pixels Texture::Pixels::of(Bitmap bitmap)
{
    const bool isOpaque = isFullyOpaque(bitmap);
    const Rect solidArea = findSolidArea(bitmap);
    Shape shape = Shape::of(bitmap);
    return {std::move(bitmap), isOpaque, solidArea, std::move(shape)};
}

TextureRef Texture::load(const std::string& path)
{
    expectMainThread("Texture::load");
    if (const auto found = cache().find(path); found != cache().end())
        return found->second;

    const bool exists = packagedFileExists(path);
    TextureRef texture;
    if (exists)
        texture = isDecodingInBackground ? loadInBackground(path) : loadAtOnce(path);
    startHeldDecodes();
    // A failure is not cached, so the next load of the path tries and reports again.
    if (!texture) {
        reportFault(path + (exists ? ": the picture is malformed" : ": the picture is missing"));
        return nullptr;
    }
    return cache()[path] = texture;
}

TextureRef Texture::decode(std::string_view bytes)
{
    expectMainThread("Texture::decode");
    if (isDecodingInBackground)
        ++mainThreadDecodes;
    std::optional<Bitmap> bitmap = decodePicture(bytes);
    return bitmap ? std::make_shared<Texture>(std::move(*bitmap)) : nullptr;
}

void Texture::releaseUnused()
{
    // A count of 1 is the cache's own reference. A picture destroyed here may make room and start
    // held decodes, which do not touch the cache being erased from.
    std::erase_if(cache(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

int Texture::liveCount()
{
    return textureCount;
}

long Texture::decodesOnMainThread()
{
    return mainThreadDecodes;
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
    expectMainThread("Texture::awaitDecoding");
    for (const auto& [path, texture] : cache()) {
        // await() would start a held decode out of turn, room or not, so pictures still held are
        // left undecoded here.
        if (!texture->isHeld_)
            texture->await();
    }
}

Texture::NoPixelReads::NoPixelReads()
{
    ++pixelReadsForbidden;
}

Texture::NoPixelReads::~NoPixelReads()
{
    --pixelReadsForbidden;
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
    // Only living pictures are entered, since a new one may have the address of one that is gone.
    std::unordered_map<const Texture*, long> heldBefore;
    for (const auto& [texture, holders] : before) {
        if (const TextureRef known = texture.lock())
            heldBefore[known.get()] = holders;
    }
    std::vector<TextureRef> takenUp;
    for (const auto& [path, texture] : cache()) {
        const auto known = heldBefore.find(texture.get());
        // The cache itself is one holder. A picture that went from 1 to 2 was taken up; one loaded
        // since counts if anyone besides the cache holds it.
        if (texture.use_count() > (known == heldBefore.end() ? 1 : known->second))
            takenUp.push_back(texture);
    }
    return takenUp;
}

std::vector<std::weak_ptr<const Texture>> Texture::takeFresh()
{
    expectMainThread("Texture::takeFresh");
    return std::exchange(freshTextures, {});
}

void Texture::setUploadBacklog(const void* backEnd, std::size_t pictures)
{
    expectMainThread("Texture::setUploadBacklog");
    uploadBacklogs[backEnd] = pictures;
}

void Texture::endUploadBacklog(const void* backEnd)
{
    uploadBacklogs.erase(backEnd);
    // Once the last back end is gone, no room is kept, so what is held can all go out now.
    startHeldDecodes();
}

bool Texture::areAllUploaded()
{
    // With no back end to take them, fresh pictures wait for their first use.
    if (uploadBacklogs.empty())
        return true;
    return freshTextures.empty() &&
           std::ranges::all_of(uploadBacklogs, [](const auto& backlog) { return backlog.second == 0; });
}

// size_ must be declared before pixels_, since it reads the bitmap that pixels_ moves from.
Texture::Texture(Bitmap bitmap, std::string path)
    : size_{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)}, path_(std::move(path)),
      pixels_(Pixels::of(std::move(bitmap)))
{
    expectMainThread("a texture");
    ++textureCount;
}

Texture::Texture(Size size, std::string path, std::future<Pixels> pixels)
    : size_(size), path_(std::move(path)), state_(State::Loading), isHeld_(true), coming_(std::move(pixels))
{
    expectMainThread("a texture");
    ++textureCount;
    ++undecodedCount;
}

Texture::State Texture::state() const
{
    settle();
    return state_;
}

const Bitmap& Texture::bitmap() const
{
#ifndef NDEBUG
    if (pixelReadsForbidden > 0) {
        std::fprintf(stderr, "quontaplay: %s: pixels were read while a frame was recorded\n", path_.c_str());
        std::abort();
    }
#endif
    await();
    Bitmap& bitmap = pixels_.bitmap;
    const auto width = static_cast<int>(size_.width);
    const auto height = static_cast<int>(size_.height);
    // receive() keeps no pixels of a failed picture, so callers get a blank of the header's size.
    if (state_ == State::Failed && bitmap.pixels.empty()) {
        bitmap = Bitmap::blank(width, height);
    } else if (bitmap.pixels.empty() && !path_.empty()) {
        if (isDecodingInBackground)
            ++mainThreadDecodes;
        std::optional<Bitmap> again = decodePngFile(packagedPath(path_));
        // The size has already been given out, so a file that no longer matches it, or no longer
        // decodes, gives a blank of the old size.
        const bool isSameSize = again && again->width == width && again->height == height;
        bitmap = isSameSize ? std::move(*again) : Bitmap::blank(width, height);
    }
    return bitmap;
}

void Texture::shedPixels() const
{
    // Pixels without a path could not be decoded again, so they stay. A fresh vector gives the
    // memory back, where clear() would keep the capacity.
    if (!path_.empty() && state_ == State::Ready)
        pixels_.bitmap.pixels = std::vector<std::uint32_t>();
    leaveRoomAhead();
}

void Texture::takeRoomAhead() const
{
    isHeld_ = false;
    isAhead_ = true;
    pixelsAhead += pixelCount();
}

void Texture::leaveRoomAhead() const
{
    // Shedding, failure and destruction all come here, so the flag lets the room be given back
    // once; a second time would wrap the unsigned count.
    if (!isAhead_)
        return;
    isAhead_ = false;
    pixelsAhead -= pixelCount();
    startHeldDecodes();
}

std::size_t Texture::pixelCount() const
{
    return static_cast<std::size_t>(size_.width) * static_cast<std::size_t>(size_.height);
}

bool Texture::settle() const
{
    // get() leaves the future invalid, so the pixels are received once. A held decode is not
    // ready, and asking does not start it.
    if (coming_.valid() && coming_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        receive(coming_.get());
    return isDecoded();
}

void Texture::await() const
{
    // A held decode has no worker yet, so waiting on its future alone would never end. While
    // isHeld_ is true the entry is in the queue, so the search finds it.
    if (isHeld_) {
        // Waited for, it goes before its turn.
        const auto held = std::ranges::find_if(
            heldDecodes, [this](const HeldDecode& each) { return each.texture.lock().get() == this; });
        takeRoomAhead();
        runOnDecodeWorker(std::move(held->job));
        heldDecodes.erase(held);
    }
    if (coming_.valid())
        receive(coming_.get());
}

void Texture::receive(Pixels pixels) const
{
    expectMainThread("a texture's pixels");
    // Lowered for a failure too, or areAllDecoded() would never be true.
    --undecodedCount;
    const auto width = static_cast<int>(size_.width);
    const auto height = static_cast<int>(size_.height);
    if (pixels.bitmap.width != width || pixels.bitmap.height != height) {
        reportFault(path_ + ": the picture is malformed");
        state_ = State::Failed;
        leaveRoomAhead();
        return;
    }
    pixels_ = std::move(pixels);
    state_ = State::Ready;
    // Its room stays taken until shedPixels() or the destructor.
    freshTextures.push_back(weak_from_this());
}

Texture::~Texture()
{
    expectMainThread("a texture");
    --textureCount;
    if (coming_.valid())
        --undecodedCount;
    // A held decode of it is dropped as its turn comes.
    leaveRoomAhead();
}

} // namespace engine
