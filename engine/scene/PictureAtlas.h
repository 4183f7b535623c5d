#pragma once

#include "render/Texture.h"

#include <optional>
#include <string>

namespace engine {

/// Packaged pictures that the build has also packed side by side into one texture, so that what
/// draws them together draws in one batch. A folder's `pictures.atlas` names the packed picture on its
/// first line, and then gives each picture's place on a line of its own: `name.png x y width height`,
/// in pixels from the top left.
struct AtlasRegion {
    TextureRef texture;
    Rect area;
};

/// Where the packaged picture at `path` lies in its folder's atlas, if it lies in one.
std::optional<AtlasRegion> findInAtlas(const std::string& path);

} // namespace engine
