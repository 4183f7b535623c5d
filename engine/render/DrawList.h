#pragma once

#include "base/Color.h"
#include "base/Geometry.h"
#include "render/Texture.h"

#include <span>
#include <vector>

namespace engine {

/// How a picture is coloured.
struct Paint {
    /// Multiplies the picture; its alpha is the opacity.
    Color color;
    bool greyed = false;
    /// Filters the picture even where its texels land on whole pixels, which looks the same there. The
    /// pieces of a nine-slice, some stretched and some not, then share one batch.
    bool filtered = false;
    /// The picture's texels do not change along that axis, so that stretching it there needs no filtering.
    bool evenAlongX = false;
    bool evenAlongY = false;
};

/// One frame, recorded back to front as clipped triangles, in world points with y upwards.
/// What is transparent, off screen or clipped away is not recorded, nor is a picture that is loading or
/// failed. Recording only records, and notes where an opaque picture may hide what lies beneath it: it
/// reads no pixels and takes nothing back. finish() then drops what those pictures hide.
class DrawList {
public:
    using Paint = engine::Paint;

    /// Starts a frame that shows `screen`.
    void reset(Rect screen);
    /// Drops what the opaque pictures recorded later hide, since GL would pay for every layer: a picture
    /// right beneath one that leaves none of it seen, and whatever lies in their solid middles. The list
    /// shows the same with or without it.
    void finish();
    Rect screen() const { return screen_; }
    /// The window's real scale. It outlasts reset().
    float pixelsPerPoint() const { return pixelsPerPoint_; }
    void setPixelsPerPoint(float scale) { pixelsPerPoint_ = scale; }

    /// Draws `source`, in the texture's pixels from its top-left, over `target`.
    void addPicture(const TextureRef& texture, const Affine& toWorld, Rect target, Rect source, Paint paint);
    /// Whether addPicture() with the same arguments would sample the texture without filtering.
    bool isPixelExact(const TextureRef& texture, const Affine& toWorld, Rect target, Rect source,
                      Paint paint) const;
    /// Draws the triangle fan `points` out of a picture that covers (0, 0) to `size`.
    void addFan(const TextureRef& texture, const Affine& toWorld, Size size, std::span<const Vec2> points,
                Paint paint);
    void addFill(const Affine& toWorld, Rect target, Color color);
    /// Draws a whole texture, on whole pixels when it is upright, so that text stays crisp.
    void addText(const TextureRef& texture, const Affine& toWorld, Rect target, Color color);

    /// Until pop(), shows only what lies inside `world`. All clips and masks nest.
    void pushClip(Rect world);
    /// Until pop(), shows only what lies on one of the tiles, which must not overlap.
    void pushClip(std::span<const Rect> worldTiles);
    /// Until pop(), shows only what lies where the picture's alpha exceeds the threshold (0 to 1).
    void pushMask(const TextureRef& texture, const Affine& toWorld, Rect target, float alphaThreshold);
    /// Until pop(), what is recorded belongs to rows that draw alike, as a list's do: finish() draws alike
    /// batches among them as one wherever nothing recorded between them overlaps. Elsewhere batches keep
    /// their order, so that a batch never spreads over the screen.
    void pushRows();
    void pop();

    /// Whether any of `world` lies on the screen and within the bounds of the current clip.
    bool isVisible(Rect world) const;

    bool operator==(const DrawList&) const = default;

    // What the back end reads.

    struct Vertex {
        Vec2 position;
        /// From (0, 0) at the texture's top-left to (1, 1).
        Vec2 uv;
        bool operator==(const Vertex&) const = default;
    };

    struct Mask {
        TextureRef texture;
        Affine worldToUv;
        float alphaThreshold = 0;
        bool operator==(const Mask&) const = default;
    };

    /// What a shape is filled with.
    struct Material {
        /// Null for a plain fill.
        TextureRef texture;
        Color color;
        bool greyed = false;
        /// How many times the texture is halved before it is sampled, for a shrunk picture.
        int halvings = 0;
        /// Whether each texel lands on exactly one pixel, so that no filtering is needed.
        bool isPixelExact = false;

        bool isOpaque() const { return color.a == 255 && (!texture || texture->isOpaque()); }
        bool operator==(const Material&) const = default;
    };

    /// A run of triangles of one material, under the same masks.
    struct Batch {
        Material material;
        std::vector<Mask> masks;
        int firstVertex = 0;
        int vertexCount = 0;
        /// The rows it was recorded in (see pushRows()), counted from 1 in each frame; 0 for none.
        int rows = 0;

        /// Whether the two may be drawn as one.
        bool drawsAlike(const Batch& other) const
        {
            return material == other.material && masks == other.masks && rows == other.rows;
        }
        bool operator==(const Batch&) const = default;
    };

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }
    /// Whether something opaque covers the whole screen, so that it needs no clearing.
    bool coversScreen() const { return coversScreen_; }

    /// An opaque area that hides what was recorded before a vertex.
    struct Cover {
        Rect hole;
        int hiddenBefore = 0;
        /// The bounds of the clip that it was recorded in, within which it may move from frame to frame, as
        /// the rows of a list do.
        Rect clip;
        bool operator==(const Cover&) const = default;
    };

    /// A part of a texture drawn upright.
    struct Placed {
        TextureRef texture;
        /// From the texture's pixels, with y downwards, to world points.
        Affine texelToWorld;
        /// In pixels from the top left.
        Rect source;
        int halvings = 0;
        bool operator==(const Placed&) const = default;
    };

    /// A picture recorded right beneath an opaque one that may leave none of it seen, and whose vertices
    /// nothing else refers to; finish() takes it back if the cover hides every pixel of it.
    struct TakeBack {
        Placed cover;
        Placed hidden;
        /// The hidden picture's vertices.
        int first = 0;
        int end = 0;
        bool operator==(const TakeBack&) const = default;
    };

private:
    struct Clip {
        Rect bounds;
        std::vector<Rect> tiles;
        std::vector<Mask> masks;
        int rows = 0;
        bool operator==(const Clip&) const = default;
    };

    Material materialFor(const TextureRef& texture, const Affine& texelToWorld, Paint paint) const;
    void addQuad(const Material& material, const Affine& toWorld, Rect target, Rect uv);
    void addPolygon(const Material& material, std::span<const Vertex> corners);
    void appendTriangles(const Material& material, std::span<const Vertex> corners);
    /// Notes that `cover`, drawn next, hides what lies beneath it, wherever that is sure.
    void noteCover(Rect cover);
    /// Notes that `cover`, drawn next over `bounds`, may leave none of the picture recorded last seen.
    void noteTakeBack(const Placed& cover, Rect bounds);
    Vec2 toPixels(Vec2 world) const;
    /// A box that holds the centre of every pixel of the screen.
    Rect pixelCentres() const;

    Rect screen_;
    float pixelsPerPoint_ = 1;
    bool coversScreen_ = false;
    std::vector<Clip> clips_{Clip{}};
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    /// What the opaque pictures hide, whole while recording: finish() takes in their rims and drops those
    /// too small to pay for cutting.
    std::vector<Cover> covers_;
    std::vector<TakeBack> takeBacks_;
    /// Where the last picture that covers the whole screen begins: what was recorded before it is hidden.
    int hiddenBefore_ = 0;
    /// How many rows have been pushed in this frame.
    int rowsPushed_ = 0;
    /// An upright picture, and the vertices that it ends; for the next one to hide.
    struct LastPicture {
        Placed placed;
        Rect bounds;
        int first = 0;
        int end = 0;
        bool operator==(const LastPicture&) const = default;
    };
    LastPicture lastPicture_;
};

} // namespace engine
