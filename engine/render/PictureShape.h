#pragma once

// Where a small picture shows and where it is opaque, row by row, so that the draw list's pass can tell
// when an opaque picture hides one drawn just before it, as a piece hides the halo beneath it. It reads
// the texels' shape that the decoder found (Texture::Shape), never the pixels. For the draw list's own use.

#include "render/Texture.h"

namespace engine {

/// A part of a texture drawn upright.
struct PicturePlacement {
    const TextureRef& texture;
    /// From the texture's pixels, with y downwards, to world points.
    const Affine& texelToWorld;
    /// What it draws of the texture, in pixels from the top left.
    Rect source;
    /// How many times the texture is halved before it is sampled.
    int halvings = 0;
};

/// Whether `cover`, drawn opaque and filtered or not, leaves nothing of `hidden` to be seen, even where
/// rounding moves an edge by `rim` world points. Both must be upright; `cover` must not be halved. False
/// when it cannot be told cheaply, as for a large picture or one that does not lie on whole texels.
bool hides(const PicturePlacement& cover, const PicturePlacement& hidden, float rim);

} // namespace engine
