#pragma once

#include "render/Texture.h"

#include <chrono>
#include <deque>
#include <map>
#include <unordered_map>

namespace engine {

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
    /// Uploads pictures that have just been decoded, full size, until `budget` has passed; the rest wait
    /// for the next call, or for their first bind(). Leaves no texture bound.
    void uploadAhead(std::chrono::microseconds budget);

private:
    struct Copy {
        unsigned name = 0;
        int filter = 0;
    };
    struct Entry {
        std::weak_ptr<const Texture> owner;
        std::map<int, Copy> byHalvings;
    };

    /// Makes the copy if it is new, and binds it.
    Copy& bindCopy(const TextureRef& texture, int halvings);
    void upload(const Bitmap& bitmap) const;
    static void release(const Entry& entry);

    bool takesBgra_;
    std::unordered_map<const Texture*, Entry> entries_;
    std::deque<std::weak_ptr<const Texture>> fresh_;
};

} // namespace engine
