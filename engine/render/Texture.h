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

/// A picture that never changes. A back end uploads one that a worker has decoded ahead of need, a band
/// of rows a frame, and any other when it is first drawn; it frees its own copy once the texture is gone.
///
/// A packaged picture may be decoded by a worker: its size is known at once, its pixels and its shape when
/// the worker is done. Until then it is loading, and what draws it skips it; a picture that cannot be
/// decoded is reported as a fault and stays failed, and is never drawn. Nothing waits for a picture but
/// awaitDecoding(), the stage's wait for a coming scene's pictures, and bitmap() asked outside drawing.
///
/// While a back end uploads ahead of need, a worker is given a picture only while the pictures decoded and
/// not yet uploaded have fewer than mostPixelsAhead pixels between them (the first always goes). So a
/// scene's pictures are never all held twice at once, decoded and uploaded; the rest wait their turn,
/// loading, in the order asked.
///
/// Textures, their counters and the cache belong to the main thread: they are made and ended there, and
/// so is every call here unless it says otherwise. A worker holds none; it hands its pixels back through
/// postToMainThread(). Checked in builds with assertions.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    enum class State { Loading, Ready, Failed };

    /// About two frames of a back end's uploads ahead of need.
    static constexpr std::size_t mostPixelsAhead = 768 * 1024;

    /// What drawing reads of a picture's texels, found with its pixels (on the worker that decodes it) and
    /// kept when they are shed, so that recording a frame never reads pixels.
    struct Shape {
        /// Pictures of up to so many texels have their solid and seen texels told; larger ones none.
        static constexpr int mostShapedTexels = 512 * 512;
        /// Where a sample, filtered or not, is opaque: the texel and the eight around it are, with the edge
        /// texels repeated beyond the edges as GL samples them.
        TexelBits solid;
        /// Where anything shows.
        TexelBits seen;
        /// Pictures of up to so many texels have their changes told. Larger ones, as backgrounds are, then
        /// count as changing everywhere, which only costs a nine-slice of one its unfiltered sampling.
        static constexpr int mostChangesTexels = 1024 * 512;
        /// Where a texel differs from the one on its left, and from the one above it.
        TexelBits changesAlongX;
        TexelBits changesAlongY;

        static Shape of(const Bitmap& bitmap);
    };

    /// What a picture's pixels tell about it.
    struct Pixels {
        Bitmap bitmap;
        bool isOpaque = false;
        Rect solidArea;
        Shape shape;

        /// Any thread may make them.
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
    /// How many pictures have been decoded on the main thread since decoding went to the workers: a shed
    /// picture read again by bitmap(), or untrusted bytes given to decode().
    static long decodesOnMainThread();
    /// Whether load() leaves the decoding to workers. Off at the start, so that load() decodes at once.
    static void decodeInBackground(bool isOn);
    static bool decodesInBackground();
    /// Whether every packaged picture asked for so far has been decoded.
    static bool areAllDecoded();
    /// Waits for the workers to decode every picture that they have been given so far. Those that wait for
    /// room stay loading.
    static void awaitDecoding();
    /// While one lives, bitmap() ends the program in builds with assertions: recording a frame reads no
    /// pixels, so that a shed picture is never decoded again for it.
    class NoPixelReads {
    public:
        NoPixelReads();
        NoPixelReads(const NoPixelReads&) = delete;
        NoPixelReads& operator=(const NoPixelReads&) = delete;
        ~NoPixelReads();
    };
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

    /// Loading until the worker's pixels are taken over, which this does if they are in; it never waits.
    State state() const;
    /// A box about the middle, in pixels from the top left, that stays opaque when filtered; empty unless
    /// the picture is ready.
    Rect solidArea() const { return pixels_.solidArea; }
    /// Empty unless the picture is ready.
    const Shape& shape() const { return pixels_.shape; }
    /// In pixels, which for packaged pictures are points.
    Size size() const { return size_; }
    /// Empty unless the picture is a packaged one.
    const std::string& path() const { return path_; }
    /// Good until shedPixels(), after which it reads the packaged file again, on the calling thread. Waits
    /// for a picture that is loading; blank at its size for one that failed. Never used while a frame is
    /// recorded (see NoPixelReads).
    const Bitmap& bitmap() const;
    /// For a back end that has made its full-size copy: frees the pixels of a packaged picture, and the
    /// room that they took ahead of the uploads.
    void shedPixels() const;
    /// For a back end that has a copy of its own and keeps the pixels: frees the room that they took ahead
    /// of the uploads.
    void leaveRoomAhead() const;
    /// Whether nothing shows through any pixel; false unless the picture is ready.
    bool isOpaque() const { return pixels_.isOpaque; }
    /// Whether the worker's pixels, or its failure, have been taken over: the state is not Loading.
    bool isDecoded() const { return !coming_.valid(); }
    /// Takes the pixels over if the worker is done with them; returns isDecoded().
    bool settle() const;

private:
    /// Gives the workers the pictures that wait, while there is room, or all if no back end keeps it.
    static void startHeldDecodes();
    /// Waits for the worker, if it is not done, giving it the picture first if that waits for room.
    void await() const;
    void takeRoomAhead() const;
    std::size_t pixelCount() const;
    void receive(Pixels pixels) const;

    Size size_;
    std::string path_;
    mutable State state_ = State::Ready;
    /// Whether its decode waits for room ahead of the uploads.
    mutable bool isHeld_ = false;
    /// Whether its pixels take room ahead of the uploads.
    mutable bool isAhead_ = false;
    mutable Pixels pixels_;
    mutable std::future<Pixels> coming_;
};

} // namespace engine
