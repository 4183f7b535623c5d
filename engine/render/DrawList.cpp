/*
 * Turns pictures, fills and text into clipped triangles in the order given. Each shape becomes
 * corners in world points, is cut to the top of the clip stack, and extends the last batch if
 * material, masks and rows match, else starts a new one. Opaque pictures also leave notes that
 * refer to vertices by index, made before their own vertices are added. finish() acts on those
 * notes and clears them, so a frame runs from reset() through the recording to finish().
 */
#include "render/DrawList.h"

#include "render/BatchMerging.h"
#include "render/CoverCulling.h"
#include "render/Polygon.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <optional>

namespace engine {
namespace {

using Vertex = DrawList::Vertex;

constexpr Rect wholeTexture{0, 0, 1, 1};
/// Closer to a whole pixel than this makes no difference to the eye.
constexpr float pixelTolerance = 0.02F;
/// Sampling four texels to a pixel is smooth down to about this scale.
constexpr float leastSmoothScale = 0.5F;
constexpr int mostHalvings = 6;
/// Cutting out what lies beneath pays for a picture that hides this much of the screen.
constexpr float leastCoverShare = 0.02F;

/// The box that two boxes side by side make, if they make one, give or take what rounding moves an edge.
std::optional<Rect> joinedSideBySide(Rect a, Rect b)
{
    constexpr float slack = 1e-3F;
    const auto near = [](float u, float v) { return std::abs(u - v) <= slack; };
    // The shared side must match over its full length, or the united box would claim an area that
    // neither covers: {0, 0, 10, 5} and {10, 0, 6, 5} make {0, 0, 16, 5}, but with heights 5 and 4
    // they make none.
    const bool isBeside =
        near(a.y, b.y) && near(a.top(), b.top()) && (near(a.right(), b.x) || near(b.right(), a.x));
    const bool isAbove =
        near(a.x, b.x) && near(a.right(), b.right()) && (near(a.top(), b.y) || near(b.top(), a.y));
    if (!isBeside && !isAbove)
        return std::nullopt;
    return a.unitedWith(b);
}

// Only the off-diagonal terms count, so mirrored and half-turned pictures are upright too.
bool isUpright(const Affine& transform)
{
    constexpr float tolerance = 1e-5F;
    return std::abs(transform.b) < tolerance && std::abs(transform.c) < tolerance;
}

bool isWhole(float pixels)
{
    return std::abs(pixels - std::round(pixels)) < pixelTolerance;
}

/// Takes `source`, whose y runs downwards, onto `target`.
Affine mapping(Rect source, Rect target)
{
    // Read from the right. From {0, 0, 64, 32} to {10, 20, 128, 64}, texel (0, 0) lands on (10,
    // 84) and (64, 32) on (138, 20). `source` must not be empty, as its size is a divisor.
    return Affine::translation({target.x, target.top()}) *
           Affine::scaling({target.width / source.width, -target.height / source.height}) *
           Affine::translation(-source.origin());
}

} // namespace

void DrawList::reset(Rect screen)
{
    screen_ = screen;
    coversScreen_ = false;
    clips_.assign(1, Clip{screen});
    vertices_.clear();
    batches_.clear();
    covers_.clear();
    takeBacks_.clear();
    hiddenBefore_ = 0;
    rowsPushed_ = 0;
    lastPicture_ = {};
}

void DrawList::finish()
{
    // The rim stays, so that rounding opens no gap.
    const float rim = 1 / pixelsPerPoint_;
    // A 100 by 100 cover on a 1000 by 500 screen at two pixels per point shrinks to 99 by 99, or
    // 9801 square points. That is below 2% of the screen, 10000, so it goes.
    std::erase_if(covers_, [&](Cover& cover) {
        const Rect whole = cover.hole;
        cover.hole = {whole.x + rim, whole.y + rim, whole.width - 2 * rim, whole.height - 2 * rim};
        return cover.hole.isEmpty() ||
               cover.hole.width * cover.hole.height <= leastCoverShare * screen_.width * screen_.height;
    });
    if (!covers_.empty() || !takeBacks_.empty() || hiddenBefore_ > 0)
        dropHidden(vertices_, batches_, covers_, takeBacks_, hiddenBefore_, rim);
    // The notes index the list as recorded, so none may outlive the cut, and mergeRows() has to
    // wait until after it.
    covers_.clear();
    takeBacks_.clear();
    hiddenBefore_ = 0;
    if (rowsPushed_ > 0)
        mergeRows(vertices_, batches_);
    rowsPushed_ = 0;
    lastPicture_ = {};
}

void DrawList::addPicture(const TextureRef& texture, const Affine& toWorld, Rect target, Rect source,
                          Paint paint)
{
    if (!texture || paint.color.a == 0 || source.isEmpty() || !isVisible(toWorld.bounds(target)) ||
        texture->state() != Texture::State::Ready)
        return;
    const Size size = texture->size();
    const Rect uv{source.x / size.width, source.y / size.height, source.width / size.width,
                  source.height / size.height};
    const Affine texelToWorld = toWorld * mapping(source, target);
    const Material material = materialFor(texture, texelToWorld, paint);
    // Both notes read the vertex count as it is before this picture, so they must precede
    // addQuad(). After it, the picture beneath would no longer be the last.
    if (paint.color.a == 255 && material.halvings == 0 && isUpright(toWorld)) {
        noteTakeBack({texture, texelToWorld, source}, toWorld.bounds(target));
        noteCover(texelToWorld.bounds(texture->solidArea().intersection(source)));
    }
    // If clipping leaves nothing, `first` equals the end and noteTakeBack() ignores the picture. A
    // turned picture is not kept, but any vertices it adds put the one kept before out of date.
    const auto first = static_cast<int>(vertices_.size());
    addQuad(material, toWorld, target, uv);
    if (isUpright(toWorld))
        lastPicture_ = {{texture, texelToWorld, source, material.halvings},
                        toWorld.bounds(target),
                        first,
                        static_cast<int>(vertices_.size())};
}

void DrawList::noteTakeBack(const Placed& cover, Rect bounds)
{
    const LastPicture& hidden = lastPicture_;
    const Clip& clip = clips_.back();
    // An end that equals the vertex count shows that nothing has been recorded since, so that
    // picture lies right beneath this one.
    const bool isLast =
        hidden.placed.texture && hidden.end == std::ssize(vertices_) && hidden.first < hidden.end;
    const bool isDrawnWhole = clip.tiles.empty() && clip.masks.empty() && encloses(clip.bounds, bounds);
    // What reaches beyond the cover is seen, or clear and cheap to draw: either way it stays.
    const bool isWithin = encloses(bounds, hidden.bounds);
    if (!isLast || !isDrawnWhole || !isWithin)
        return;
    // Each note refers to where a picture begins, never to within one, so that finish() can move the
    // notes that lie beyond a picture that it takes back.
    assert(hiddenBefore_ <= hidden.first && (covers_.empty() || covers_.back().hiddenBefore <= hidden.first));
    takeBacks_.push_back({cover, hidden.placed, hidden.first, hidden.end});
}

bool DrawList::isPixelExact(const TextureRef& texture, const Affine& toWorld, Rect target, Rect source,
                            Paint paint) const
{
    return texture && !source.isEmpty() &&
           materialFor(texture, toWorld * mapping(source, target), paint).isPixelExact;
}

void DrawList::noteCover(Rect cover)
{
    const Clip& clip = clips_.back();
    cover = cover.intersection(clip.bounds);
    if (cover.isEmpty() || !clip.tiles.empty() || !clip.masks.empty())
        return;
    covers_.push_back({cover, static_cast<int>(vertices_.size()), clip.bounds});
    // The pieces of a nine-slice hide what lies beneath them together, where none may be worth a cover
    // alone. What the later one alone would hide of what was recorded between them stays, which is seldom
    // anything.
    while (covers_.size() > 1) {
        // Joining repeats because one join can allow the next: nine aligned pieces recorded row by
        // row make a first row, then a second, which at full width joins the first.
        const Cover& later = covers_.back();
        Cover& earlier = covers_[covers_.size() - 2];
        const std::optional<Rect> joined = joinedSideBySide(earlier.hole, later.hole);
        if (!joined)
            break;
        earlier.hole = *joined;
        earlier.clip = earlier.clip.unitedWith(later.clip);
        covers_.pop_back();
    }
}

void DrawList::addFan(const TextureRef& texture, const Affine& toWorld, Size size,
                      std::span<const Vec2> points, Paint paint)
{
    if (!texture || paint.color.a == 0 || size.isEmpty() || texture->state() != Texture::State::Ready)
        return;
    const Material material =
        materialFor(texture, toWorld * mapping(Rect::of(texture->size()), Rect::of(size)), paint);
    const auto vertexAt = [&](Vec2 point) {
        return Vertex{toWorld.apply(point), {point.x / size.width, 1 - point.y / size.height}};
    };
    for (std::size_t i = 2; i < points.size(); ++i)
        addPolygon(material, std::array{vertexAt(points[0]), vertexAt(points[i - 1]), vertexAt(points[i])});
}

void DrawList::addFill(const Affine& toWorld, Rect target, Color color)
{
    if (color.a > 0)
        addQuad({.color = color}, toWorld, target, wholeTexture);
}

void DrawList::addText(const TextureRef& texture, const Affine& toWorld, Rect target, Color color)
{
    if (!texture)
        return;
    Affine snapped = toWorld;
    if (isUpright(toWorld)) {
        const Vec2 corner = toPixels(toWorld.apply(target.origin()));
        // Halves round upwards on both sides of zero, where std::round would turn -2.5 into -3. At
        // two pixels per point, a corner at 10.3 pixels moves back by 0.15 points.
        const Vec2 nearest{std::floor(corner.x + 0.5F), std::floor(corner.y + 0.5F)};
        snapped = Affine::translation((nearest - corner) / pixelsPerPoint_) * toWorld;
    }
    addPicture(texture, snapped, target, Rect::of(texture->size()), {color});
}

void DrawList::pushClip(Rect world)
{
    Clip clip = clips_.back();
    clip.bounds = clip.bounds.intersection(world);
    clips_.push_back(std::move(clip));
}

void DrawList::pushClip(std::span<const Rect> worldTiles)
{
    const Clip& outer = clips_.back();
    const std::span<const Rect> outerTiles = outer.tiles.empty() ? std::span(&outer.bounds, 1) : outer.tiles;
    Clip clip{outer.bounds, {}, outer.masks, outer.rows};
    // Each pair that meets gives one tile. Were tiles to overlap, a translucent shape would be
    // drawn twice where they do.
    for (const Rect tile : worldTiles)
        for (const Rect outerTile : outerTiles)
            if (tile.overlaps(outerTile))
                clip.tiles.push_back(tile.intersection(outerTile));
    // An empty tile list means no tiling, which would show everything within the bounds, so the
    // bounds must go as well.
    if (clip.tiles.empty())
        clip.bounds = {};
    clips_.push_back(std::move(clip));
}

void DrawList::pushMask(const TextureRef& texture, const Affine& toWorld, Rect target, float alphaThreshold)
{
    const std::optional<Affine> worldToUv = (toWorld * mapping(wholeTexture, target)).inverse();
    // Until its picture is in, a mask shows nothing.
    if (!texture || !worldToUv || texture->state() != Texture::State::Ready)
        return pushClip(Rect{});
    // Both paths push exactly one clip, so one pop() undoes a mask whether or not its picture was
    // ready.
    pushClip(toWorld.bounds(target));
    clips_.back().masks.push_back({texture, *worldToUv, alphaThreshold});
}

void DrawList::pushRows()
{
    Clip clip = clips_.back();
    clip.rows = ++rowsPushed_;
    clips_.push_back(std::move(clip));
}

void DrawList::pop()
{
    if (clips_.size() > 1)
        clips_.pop_back();
}

bool DrawList::isVisible(Rect world) const
{
    return clips_.back().bounds.overlaps(world);
}

DrawList::Material DrawList::materialFor(const TextureRef& texture, const Affine& texelToWorld,
                                         Paint paint) const
{
    Material material{texture, paint.color, paint.greyed};
    const Vec2 scale =
        Vec2{Vec2{texelToWorld.a, texelToWorld.b}.length(), Vec2{texelToWorld.c, texelToWorld.d}.length()} *
        pixelsPerPoint_;
    // At a scale of 0.2 the loop sees 0.2 and 0.4 and stops at 0.8, giving two halvings. Taking
    // the larger axis keeps detail where the picture is shrunk less.
    for (float larger = std::max(scale.x, scale.y);
         larger < leastSmoothScale && material.halvings < mostHalvings; larger *= 2)
        ++material.halvings;

    const Size size = texture->size();
    const Vec2 corner = toPixels(texelToWorld.apply({}));
    // The error in scale adds up across the texture: 1.001 is off by 0.01 pixels over 10 texels
    // and passes, but by 0.1 over 100 and fails.
    const bool isExactAlongX = isWhole(corner.x) && std::abs(scale.x - 1) * size.width < pixelTolerance;
    const bool isExactAlongY = isWhole(corner.y) && std::abs(scale.y - 1) * size.height < pixelTolerance;
    material.isPixelExact = !paint.filtered && material.halvings == 0 && isUpright(texelToWorld) &&
                            (isExactAlongX || paint.evenAlongX) && (isExactAlongY || paint.evenAlongY);
    return material;
}

void DrawList::addQuad(const Material& material, const Affine& toWorld, Rect target, Rect uv)
{
    const std::array corners{Vertex{toWorld.apply({target.x, target.top()}), {uv.x, uv.y}},
                             Vertex{toWorld.apply({target.x, target.y}), {uv.x, uv.top()}},
                             Vertex{toWorld.apply({target.right(), target.y}), {uv.right(), uv.top()}},
                             Vertex{toWorld.apply({target.right(), target.top()}), {uv.right(), uv.y}}};

    const Clip& clip = clips_.back();
    const bool isSolid =
        material.isOpaque() && isUpright(toWorld) && clip.tiles.empty() && clip.masks.empty();
    if (isSolid && encloses(boundsOf(corners).intersection(clip.bounds), pixelCentres())) {
        // Nothing recorded so far can be seen any more.
        hiddenBefore_ = static_cast<int>(vertices_.size());
        // Earlier covers, even the one just noted for this picture, hide only vertices up to this
        // index, all of which go anyway.
        covers_.clear();
        coversScreen_ = true;
    }
    addPolygon(material, corners);
}

void DrawList::addPolygon(const Material& material, std::span<const Vertex> corners)
{
    const Clip& clip = clips_.back();
    const Rect bounds = boundsOf(corners);
    if (!isVisible(bounds))
        return;
    if (clip.tiles.empty() && encloses(clip.bounds, bounds))
        return appendTriangles(material, corners);

    // The cut to the bounds comes before the tiles, since a nested pushClip() narrows the bounds
    // but leaves the tiles as they were.
    const Polygon visible = Polygon(corners).within(clip.bounds);
    if (clip.tiles.empty())
        return appendTriangles(material, visible.corners());
    for (const Rect tile : clip.tiles)
        if (tile.overlaps(bounds))
            appendTriangles(material, visible.within(tile).corners());
}

void DrawList::appendTriangles(const Material& material, std::span<const Vertex> corners)
{
    if (corners.size() < 3)
        return;
    const Clip& clip = clips_.back();
    // Only the last batch may grow: joining an older one would draw this shape beneath whatever
    // was recorded in between.
    if (batches_.empty() || batches_.back().material != material || batches_.back().masks != clip.masks ||
        batches_.back().rows != clip.rows)
        batches_.push_back({material, clip.masks, static_cast<int>(vertices_.size()), 0, clip.rows});
    appendFan(vertices_, corners);
    batches_.back().vertexCount = static_cast<int>(vertices_.size()) - batches_.back().firstVertex;
}

Vec2 DrawList::toPixels(Vec2 world) const
{
    // Counts from the screen's lower left, with y still upwards: with the screen at (100, 50) and
    // two pixels per point, (110.5, 60) becomes (21, 20).
    return (world - screen_.origin()) * pixelsPerPoint_;
}

Rect DrawList::pixelCentres() const
{
    // The outermost centres lie half a pixel in, so this leaves a quarter to spare: a quad that
    // misses the screen's edge by less than that still counts as covering it.
    const float inset = 0.25F / pixelsPerPoint_;
    return {screen_.x + inset, screen_.y + inset, screen_.width - 2 * inset, screen_.height - 2 * inset};
}

} // namespace engine
