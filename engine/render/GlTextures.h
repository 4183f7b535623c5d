#pragma once

#include "render/Texture.h"

#include <deque>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

class GlProgram;
struct PixelBox;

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
    /// A halved copy that a frame needs.
    struct Wanted {
        const Texture* texture;
        int halvings = 0;
    };
    /// Makes the halved copies from the full-size ones on the GPU, where those are up, so that pixels that
    /// have been shed are not decoded again for them; true if it made any. It draws, so it belongs before a
    /// frame's drawing begins, which must then set up its own frame buffer, viewport, blending and vertices
    /// again.
    bool makeHalved(std::span<const Wanted> wanted, GlProgram& program);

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
    /// A copy to make from the one a step larger.
    struct Halving {
        std::map<int, Copy>* copies;
        Copy* source;
        Size size;
        int times;
    };
    void halveTogether(std::span<Halving> step, GlProgram& program);
    /// Draws the copies at their places in a picture of the area's size, and copies them out of it.
    void drawTogether(std::span<Halving> step, std::span<const PixelBox> places, PixelBox area,
                      GlProgram& program);
    static void drawHalving(Copy& source, const PixelBox& place);
    static Copy copyOut(const PixelBox& place, int format);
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
