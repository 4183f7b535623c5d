#pragma once

#include "render/Texture.h"

#include <deque>
#include <map>
#include <optional>
#include <unordered_map>

namespace engine {

class GlProgram;

/// The copies of textures that live in one GL context. For the renderer's own use.
class GlTextures {
public:
    GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;
    ~GlTextures();

    /// Binds the texture, halved so many times, to the active unit; uploads it if it is new.
    void bind(const TextureRef& texture, int halvings, bool filtered);
    /// Frees the copies of textures that are gone. Call it before each frame's first bind().
    void sweep();
    /// How many textures it holds copies of.
    std::size_t count() const { return entries_.size(); }
    /// Uploads pictures that have just been decoded, full size, a band of rows at a time, until about so many
    /// pixels have been sent; the rest wait for the next call, or for their first bind(). A count rather than
    /// a time, so that a scene, which waits for these uploads, enters at the same frame on every run. Leaves
    /// no texture bound.
    void uploadAhead(std::size_t pixels);
    /// Makes the halved copy from the full-size one on the GPU, if that is up, so that pixels that have been
    /// shed are not decoded again for it; true if it did. It draws, so it belongs before a frame's drawing
    /// begins, which must then set up its own frame buffer, viewport, blending and vertices again.
    bool makeHalved(const TextureRef& texture, int halvings, GlProgram& program);

private:
    struct Copy {
        unsigned name = 0;
        int filter = 0;
    };
    struct Entry {
        std::weak_ptr<const Texture> owner;
        std::map<int, Copy> byHalvings;
    };
    /// A full-size copy on its way up, which nothing draws until it is whole.
    struct Partial {
        std::weak_ptr<const Texture> texture;
        unsigned name = 0;
        int rowsSent = 0;
    };

    /// Makes the copy if it is new, and binds it.
    Copy& bindCopy(const TextureRef& texture, int halvings);
    /// Starts the next fresh picture that has no copy yet; false if none is left.
    bool startPartial();
    /// Sends up to so many rows of the partial copy, and says how many it sent. Once it is whole it takes its
    /// place among the copies.
    int sendRows(const TextureRef& texture, int rows);
    /// Draws the copy into a new one of the given size, which is half its own; none if GL cannot.
    Copy halve(Copy& source, Size size, GlProgram& program);
    void upload(const Bitmap& bitmap) const;
    void sendBand(const Bitmap& bitmap, int firstRow, int rows) const;
    static void release(const Entry& entry);

    bool takesBgra_;
    std::unordered_map<const Texture*, Entry> entries_;
    std::deque<std::weak_ptr<const Texture>> fresh_;
    std::optional<Partial> partial_;
    /// What the halved copies are drawn through, once one is made.
    unsigned framebuffer_ = 0;
};

} // namespace engine
