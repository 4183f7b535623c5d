#pragma once

#include "render/DrawList.h"
#include "scene/PictureAtlas.h"

namespace engine {

/// The widths of a nine-slice's borders, which keep their size while its middle stretches.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    /// The borders around `centre`, which is counted from the picture's top left.
    static Insets around(Rect centre, Size picture)
    {
        return {centre.x, centre.y, picture.width - centre.right(), picture.height - centre.top()};
    }

    bool operator==(const Insets&) const = default;
};

/// A texture, or none, and how it stretches. Nodes and widgets draw their pictures through it.
struct Picture {
    TextureRef texture;
    Insets slice;
    /// The part of the texture that it shows, in pixels from the top left; empty for the whole.
    Rect area;

    /// An empty path gives no picture; so does a missing file, which is reported as a fault. A picture
    /// that the build has packed into its folder's atlas comes from there.
    static Picture load(const std::string& path, Insets slice = {});

    explicit operator bool() const { return texture != nullptr; }
    Size size() const { return !area.isEmpty() ? area.size() : texture ? texture->size() : Size{}; }
    /// The packaged file that it shows, which may be an atlas, or the empty text.
    std::string path() const { return texture ? texture->path() : std::string(); }

    /// Stretches it over `target`. Borders too wide for the target shrink together.
    void draw(DrawList& list, const Affine& toWorld, Rect target, Paint paint) const;
};

} // namespace engine
