#pragma once

#include "base/Geometry.h"
#include "render/Bitmap.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Texture;
using TextureRef = std::shared_ptr<const Texture>;

/// A picture that never changes. The back end uploads it when it is first drawn, and frees its
/// own copy once the texture is gone.
class Texture {
public:
    /// A packaged picture, shared by all who ask for it. Null, and a fault, if missing or malformed.
    static TextureRef load(const std::string& path);
    /// A picture from untrusted PNG, JPEG or GIF bytes. Null if malformed or enormous.
    static TextureRef decode(std::string_view bytes);
    /// Forgets the packaged pictures that nobody holds.
    static void releaseUnused();
    /// How many textures exist.
    static int liveCount();

    explicit Texture(Bitmap bitmap, std::string path = {});
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// A box about the middle, in pixels from the top left, that stays opaque when filtered; may be empty.
    Rect solidArea() const { return solidArea_; }
    /// In pixels, which for packaged pictures are points.
    Size size() const { return {static_cast<float>(bitmap_.width), static_cast<float>(bitmap_.height)}; }
    /// Empty unless the picture is a packaged one.
    const std::string& path() const { return path_; }
    /// Good until shedPixels(), after which it reads the packaged file again.
    const Bitmap& bitmap() const;
    /// For a back end that has made its copy: frees the pixels of a large packaged picture.
    void shedPixels() const;
    /// Whether nothing shows through any pixel.
    bool isOpaque() const { return isOpaque_; }

private:
    mutable Bitmap bitmap_;
    std::string path_;
    bool isOpaque_;
    Rect solidArea_;
};

} // namespace engine
