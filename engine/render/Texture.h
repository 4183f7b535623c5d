#pragma once

#include "base/Geometry.h"
#include "render/Bitmap.h"

#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;
using TextureRef = std::shared_ptr<const Texture>;

/// A picture that never changes. The back end uploads it when it is first drawn, and frees its
/// own copy once the texture is gone.
///
/// A packaged picture may be decoded by a worker: its size is known at once, its pixels when the worker
/// is done. Whatever asks for them before then waits.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// What a picture's pixels tell about it.
    struct Pixels {
        Bitmap bitmap;
        bool isOpaque = false;
        Rect solidArea;

        static Pixels of(Bitmap bitmap);
    };

    /// A packaged picture, shared by all who ask for it. Null, and a fault, if missing or malformed.
    static TextureRef load(const std::string& path);
    /// A picture from untrusted PNG, JPEG or GIF bytes. Null if malformed or enormous.
    static TextureRef decode(std::string_view bytes);
    /// Forgets the packaged pictures that nobody holds.
    static void releaseUnused();
    /// How many textures exist.
    static int liveCount();
    /// Whether load() leaves the decoding to workers. Off at the start, so that load() decodes at once.
    static void decodeInBackground(bool isOn);
    static bool decodesInBackground();
    /// Whether every packaged picture asked for so far has been decoded.
    static bool areAllDecoded();
    /// Waits for the workers to decode every picture asked for so far.
    static void awaitDecoding();
    /// How many hold each packaged picture now.
    using Holders = std::vector<std::pair<std::weak_ptr<const Texture>, long>>;
    static Holders holdersNow();
    /// The packaged pictures that more hold now than in `before`: those that what was made since uses.
    /// Whoever keeps the list keeps them loaded.
    static std::vector<TextureRef> takenUpSince(const Holders& before);
    /// The packaged pictures that have been decoded and never handed to a back end, oldest first, for a
    /// back end that uploads ahead of need. Each is named once.
    static std::vector<std::weak_ptr<const Texture>> takeFresh();
    /// For a back end that uploads ahead of need, from its start: how many of the pictures it has taken it
    /// still has to upload.
    static void setUploadBacklog(const void* backEnd, std::size_t pictures);
    /// For that back end at its end.
    static void endUploadBacklog(const void* backEnd);
    /// Whether no picture that has been decoded waits for a back end to upload it ahead of need.
    static bool areAllUploaded();

    explicit Texture(Bitmap bitmap, std::string path = {});
    /// One whose pixels are on their way.
    Texture(Size size, std::string path, std::future<Pixels> pixels);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// A box about the middle, in pixels from the top left, that stays opaque when filtered; may be empty.
    Rect solidArea() const { return pixels().solidArea; }
    /// In pixels, which for packaged pictures are points.
    Size size() const { return size_; }
    /// Empty unless the picture is a packaged one.
    const std::string& path() const { return path_; }
    /// Good until shedPixels(), after which it reads the packaged file again.
    const Bitmap& bitmap() const;
    /// For a back end that has made its full-size copy: frees the pixels of a packaged picture.
    void shedPixels() const;
    /// Whether nothing shows through any pixel.
    bool isOpaque() const { return pixels().isOpaque; }
    /// Whether the pixels are here, so that nothing that asks for them waits.
    bool isDecoded() const { return !coming_.valid(); }
    /// Takes the pixels over if the worker is done with them; returns isDecoded().
    bool settle() const;

private:
    const Pixels& pixels() const;
    void receive(Pixels pixels) const;

    Size size_;
    std::string path_;
    mutable Pixels pixels_;
    mutable std::future<Pixels> coming_;
};

} // namespace engine
