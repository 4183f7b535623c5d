/*
 * Checks that DrawList::finish(), which drops or cuts what opaque pictures hide and merges
 * batches, never changes a pixel of the frames tried here. Most tests record a list over a red
 * ground and compare its rendering before and after finish() with differingPixels(). They then
 * look at the finished list itself, through layersAt() or its batches, to see whether the saving
 * was made. The order matters: the comparison needs a list that is not yet finished, so it comes
 * before the test's own call to finish().
 */
#include "Window.h"
#include "render/DrawList.h"
#include "render/FrameDamage.h"
#include "render/Renderer.h"
#include "scene/Picture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using namespace engine;

namespace {

// The side of the window in pixels and of the screen in points, so one point is one pixel in the
// drawn frames.
constexpr int SIDE = 400;
constexpr Rect SCREEN{0, 0, SIDE, SIDE};
constexpr Color RED{255, 0, 0};

/// A square picture, opaque but for a clear border.
TextureRef sheet(int side, int border = 0)
{
    Bitmap bitmap = Bitmap::blank(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Steps to the nearest edge: with a border of 2, the texels at depth 0 and 1 are
            // clear.
            const int depth = std::min({x, y, side - 1 - x, side - 1 - y});
            const std::uint32_t alpha = depth >= border ? 255 : 0;
            // Premultiplied blue, a little lighter towards the right so that a misplaced texel shows.
            const auto green = static_cast<std::uint32_t>(x * 255 / side * alpha / 255);
            bitmap.pixels[static_cast<std::size_t>(y) * side + x] = alpha << 24 | green << 8 | alpha;
        }
    }
    return std::make_shared<Texture>(std::move(bitmap));
}

/// Opaque within a circle, clear outside it.
TextureRef disc(int side)
{
    Bitmap bitmap = Bitmap::blank(side, side);
    const float radius = static_cast<float>(side) / 2;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Measured from the texel's middle. The edge is hard: a texel is either fully opaque
            // or fully clear.
            const Vec2 fromCentre{static_cast<float>(x) + 0.5F - radius,
                                  static_cast<float>(y) + 0.5F - radius};
            if (fromCentre.length() < radius)
                bitmap.pixels[static_cast<std::size_t>(y) * side + x] = 0xFFFFFFFF;
        }
    }
    return std::make_shared<Texture>(std::move(bitmap));
}

void drawWhole(DrawList& list, const TextureRef& texture, const Affine& toWorld, Rect target,
               Paint paint = {})
{
    list.addPicture(texture, toWorld, target, Rect::of(texture->size()), paint);
}

/// Turns about the middle of the screen.
Affine turned(float degrees)
{
    // Read from the right: the screen's middle is moved to the origin, turned there and moved
    // back.
    return Affine::translation({SIDE / 2, SIDE / 2}) * Affine::rotation(degrees) *
           Affine::translation({-SIDE / 2, -SIDE / 2});
}

/// Red over the whole screen, then what `record` adds.
DrawList recorded(const std::function<void(DrawList&)>& record)
{
    DrawList list;
    list.reset(SCREEN);
    // This ground is the layer that the pictures above may hide, and red shows up where one is
    // wrongly cut away.
    list.addFill({}, SCREEN, RED);
    record(list);
    return list;
}

/// The frame that the back end draws over green, which shows wherever the list does not reach.
Bitmap drawn(const DrawList& list)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const platform::Window window({.size = {SIDE, SIDE}, .hidden = true});
    Renderer renderer;
    DrawList green;
    green.reset(SCREEN);
    green.addFill({}, SCREEN, {0, 255, 0});
    renderer.draw(green, SIDE, SIDE);
    // Drawn by the same renderer as the green frame, so a hole in the list leaves green behind.
    renderer.draw(list, SIDE, SIDE);
    return renderer.readPixels();
}

/// How many pixels differ between the list as recorded, with every layer drawn, and the list finished.
int differingPixels(const DrawList& everyLayer)
{
    // Works on a copy, so the caller's list stays unfinished and can be looked at or finished
    // later.
    DrawList culled = everyLayer;
    culled.finish();
    const Bitmap expected = drawn(everyLayer);
    const Bitmap shown = drawn(culled);
    int differing = 0;
    for (std::size_t at = 0; at < shown.pixels.size(); ++at)
        differing += shown.pixels[at] != expected.pixels[at];
    return differing;
}

/// How many triangles of the list cover the point.
int layersAt(const DrawList& list, Vec2 point)
{
    const auto side = [](Vec2 a, Vec2 b, Vec2 p) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    int layers = 0;
    const auto& vertices = list.vertices();
    for (std::size_t at = 0; at + 2 < vertices.size(); at += 3) {
        const float ab = side(vertices[at].position, vertices[at + 1].position, point);
        const float bc = side(vertices[at + 1].position, vertices[at + 2].position, point);
        const float ca = side(vertices[at + 2].position, vertices[at].position, point);
        // A point is inside when it lies on the same side of all three edges, whichever way the
        // triangle winds. Points on an edge count too, so one on the diagonal of a quad is counted
        // for both of its triangles. Clips, masks and transparency play no part.
        layers += (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
    }
    return layers;
}

TEST(CoverTest, AnOpaqueSheetHidesWhatLiesBeneathOnceTheFrameIsFinished)
{
    DrawList list = recorded([](DrawList& list) { drawWhole(list, sheet(64), {}, {100, 100, 200, 200}); });
    // The ground and the sheet. The point is off the sheet's diagonals, where a layer would count
    // twice.
    EXPECT_EQ(layersAt(list, {150, 180}), 2);
    EXPECT_EQ(differingPixels(list), 0);

    list.finish();
    EXPECT_EQ(layersAt(list, {150, 180}), 1);
    EXPECT_EQ(layersAt(list, {50, 50}), 1) << "the ground outside the sheet stays";
}

TEST(CoverTest, ANineSliceHidesWhatLiesBeneathItsSolidMiddleThoughNoPieceIsLargeEnoughAlone)
{
    // Its middle piece alone is under the share of the screen that pays for cutting; all nine together
    // are over it.
    const Picture framed{sheet(32, 2), {8, 8, 8, 8}};
    DrawList list = recorded([&](DrawList& list) { framed.draw(list, {}, {100, 100, 70, 70}, {}); });
    EXPECT_EQ(differingPixels(list), 0);

    list.finish();
    EXPECT_EQ(layersAt(list, {120, 130}), 1) << "the ground beneath the middle is gone";
    EXPECT_EQ(layersAt(list, {100.5F, 100.5F}), 2) << "beneath the clear border it stays";
}

TEST(CoverTest, AQuadCutAroundAHoleLeavesARectangleOnEachSide)
{
    const TextureRef opaque = sheet(64);
    const auto record = [&](DrawList& list) { drawWhole(list, opaque, {}, {100, 100, 200, 200}); };
    EXPECT_EQ(differingPixels(recorded(record)), 0);

    DrawList list = recorded(record);
    list.finish();
    // The ground was recorded first, so it is the front batch. Cutting out the sheet leaves 4
    // rectangles of 2 triangles each, 24 vertices.
    EXPECT_EQ(list.batches().front().vertexCount, 4 * 6) << "two triangles for each side, not slivers";
}

TEST(CoverTest, ACoverThatMovesWithinItsClipChangesNothingBeyondIt)
{
    // Translucent sheets beneath a row that scrolls within its list: one that it always reaches, and one
    // across the list's corner that it reaches only at first.
    const Rect listArea{100, 100, 200, 200};
    const TextureRef beneath = sheet(64);
    const TextureRef corner = sheet(16);
    const TextureRef row = sheet(64);
    const auto frame = [&](float rowAt) {
        DrawList list = recorded([&](DrawList& list) {
            drawWhole(list, beneath, {}, {50, 50, 300, 300}, {{255, 255, 255, 200}});
            // This sheet covers y 80 to 125. The row reaches it when it starts at 120, but not at
            // 150, so the sheet may be cut differently in the two frames.
            drawWhole(list, corner, {}, {90, 80, 40, 45}, {{255, 255, 255, 200}});
            list.pushClip(listArea);
            drawWhole(list, row, {}, {120, rowAt, 160, 40});
            list.pop();
        });
        EXPECT_EQ(differingPixels(list), 0);
        // Damage is worked out between finished lists, so cuts that differ from frame to frame can
        // show up as changes.
        list.finish();
        return list;
    };
    const DrawList last = frame(120);
    const DrawList next = frame(150);
    const DamageRegion damage = damageBetween(last, next, PixelMapping(SCREEN, SIDE, SIDE));
    ASSERT_FALSE(damage.isEmpty());
    // GL's rounding may reach a pixel beyond.
    const PixelBox listPixels{99, 99, 301, 301};
    for (const PixelBox& box : damage.boxes())
        EXPECT_EQ(box.intersection(listPixels), box)
            << box.left << "," << box.bottom << " to " << box.right << "," << box.top;
}

TEST(CoverTest, OnlyWhatIsSurelyHiddenIsDropped)
{
    const TextureRef opaque = sheet(64);
    const Rect middle{100, 100, 200, 200};
    // The tiles leave y 150 to 250 uncovered. The sheet spans 100 to 300, so the ground must
    // survive in the gap.
    const std::vector<Rect> tilesApart{{0, 0, SIDE, 150}, {0, 250, SIDE, 150}};
    const struct {
        const char* name;
        std::function<void(DrawList&)> record;
    } cases[] = {
        {"a translucent sheet",
         [&](DrawList& list) {
             drawWhole(list, opaque, {}, middle, {{255, 255, 255, 128}});
         }},
        {"a turned sheet", [&](DrawList& list) { drawWhole(list, opaque, turned(30), middle); }},
        {"a shrunk sheet with a clear border, whose halved copy blurs it inwards",
         [&](DrawList& list) {
             // 800 texels shrink to 99.2 points, so the clear border is only about an eighth of a
             // pixel wide and blends into its neighbours.
             drawWhole(list, sheet(800, 1),
                       Affine::translation({50.77F, 50.77F}) * Affine::scaling({0.124F, 0.124F}),
                       {0, 0, 800, 800});
         }},
        {"a sheet stretched from a sliver of its picture, whose edges round apart",
         [&](DrawList& list) {
             // A hundredth of a texel is spread over 150.3 points, so tiny rounding differences in
             // the source grow large on the screen.
             list.addPicture(opaque, {}, {100.2F, 100.2F, 150.3F, 150.3F}, {20.3F, 20.3F, 0.01F, 0.01F}, {});
         }},
        {"a sheet on tiles with a gap between them",
         [&](DrawList& list) {
             list.pushClip(tilesApart);
             drawWhole(list, opaque, {}, middle);
             list.pop();
         }},
        {"a sheet in a round mask",
         [&](DrawList& list) {
             list.pushMask(disc(64), {}, middle, 0.5F);
             drawWhole(list, opaque, {}, middle);
             list.pop();
         }},
        {"a translucent fill over the whole screen",
         [](DrawList& list) {
             list.addFill({}, SCREEN, {0, 0, 255, 200});
         }},
        {"a turned stripe whose bounds hold the whole screen",
         [](DrawList& list) {
             // Turned by 45 degrees, the stripe's bounds reach about 431 points from the middle on
             // either axis, yet it is only 20 points thick. Judging it by its bounds would drop
             // the whole ground.
             list.addFill(turned(45), {-400, 190, 1200, 20}, {0, 0, 255});
         }},
    };
    for (const auto& each : cases)
        EXPECT_EQ(differingPixels(recorded(each.record)), 0) << each.name;
}

TEST(CoverTest, AlikePicturesInRowsShareABatchWhereNothingBetweenThemOverlaps)
{
    const TextureRef framed = sheet(64, 4);
    const TextureRef round = disc(64);
    const struct {
        const char* name;
        bool inRows;
        float secondRowAt;
        // The ground, both sheets together and both discs together. Without merging, the ground
        // and four pictures make 5. Each disc overlaps its own row's sheet, so the sheets have to
        // be drawn before the discs.
        std::size_t batches;
    } cases[] = {
        {"rows apart", true, 200, 3},
        // The second row's sheet lies on the first row's disc, so it must be drawn after it.
        {"rows that overlap", true, 40, 5},
        {"pictures in no rows keep their order", false, 200, 5},
    };
    for (const auto& each : cases) {
        DrawList list = recorded([&](DrawList& list) {
            if (each.inRows)
                list.pushRows();
            for (const float at : {10.0F, each.secondRowAt}) {
                drawWhole(list, framed, {}, {at, 10, 64, 64});
                drawWhole(list, round, {}, {at + 20, 20, 64, 64});
            }
            list.pop();
        });
        EXPECT_EQ(differingPixels(list), 0) << each.name;
        list.finish();
        EXPECT_EQ(list.batches().size(), each.batches) << each.name;
    }
}

TEST(CoverTest, APieceTakesBackTheHaloRightBeneathItWhenItHidesEveryPixelOfIt)
{
    const TextureRef piece = disc(64);
    // The piece packed to the right of a clear picture, as the build packs pictures side by side.
    Bitmap pair = Bitmap::blank(128, 64);
    // The left half stays clear, so the piece's texels begin at x 64, and clear texels lie right
    // beside them.
    for (int y = 0; y < 64; ++y) {
        for (int x = 64; x < 128; ++x)
            pair.pixels[static_cast<std::size_t>(y) * 128 + x] = piece->bitmap().at(x - 64, y);
    }
    const TextureRef packed = std::make_shared<Texture>(std::move(pair));
    const TextureRef halo = disc(40);
    // Clear but for a middle that the piece hides.
    const TextureRef framedHalo = sheet(90, 30);
    const Rect place{100.4F, 100.4F, 64, 64};
    const Vec2 middle = place.centre();
    // The clip ends 10 points right of the middle, while the halo reaches 20, so part of the halo
    // stays visible beyond the cut.
    const Rect leftOfMiddle{0, 0, middle.x + 10, SIDE};
    const struct {
        const char* name;
        float haloSide;
        Paint haloPaint;
        Paint piecePaint;
        // True when finish() should remove the halo, which leaves two layers, the ground and the
        // piece, instead of three.
        bool isTakenBack;
        bool isPacked = false;
        /// Null for the round halo.
        const TextureRef* haloPicture = nullptr;
        const Rect* pieceClip = nullptr;
    } cases[] = {
        {"a translucent halo well inside", 40, {{255, 255, 0, 180}}, {}, true},
        {"a halo shrunk so far that a halved copy is drawn", 16, {}, {}, true},
        {"a halo under a packed piece", 40, {}, {}, true, true},
        {"a halo that shows around the piece", 70, {}, {}, false},
        {"a halo that shows around a packed piece", 70, {}, {}, false, true},
        {"a halo under a translucent piece", 40, {}, {{255, 255, 255, 254}}, false},
        {"a halo under a piece that a clip cuts", 40, {}, {}, false, false, nullptr, &leftOfMiddle},
        {"a halo whose clear border reaches beyond the piece", 90, {}, {}, false, false, &framedHalo},
    };
    for (const auto& each : cases) {
        DrawList list = recorded([&](DrawList& list) {
            const Rect around{middle.x - each.haloSide / 2, middle.y - each.haloSide / 2, each.haloSide,
                              each.haloSide};
            drawWhole(list, each.haloPicture ? *each.haloPicture : halo, {}, around, each.haloPaint);
            if (each.pieceClip)
                list.pushClip(*each.pieceClip);
            if (each.isPacked)
                list.addPicture(packed, {}, place, {64, 0, 64, 64}, each.piecePaint);
            else
                drawWhole(list, piece, {}, place, each.piecePaint);
        });
        EXPECT_EQ(differingPixels(list), 0) << each.name;
        list.finish();
        // Off the diagonals of the quads, which count twice.
        EXPECT_EQ(layersAt(list, middle + Vec2{2, 5}), each.isTakenBack ? 2 : 3) << each.name;
    }
}

TEST(CoverTest, AHaloThatRoundingMayUncoverStays)
{
    // Opaque squares, too small to hide what lies beneath their middles: the halo's edges lie half a point
    // inside the piece's, which rounding may move by a pixel.
    for (const auto& [pixelsPerPoint, isTakenBack] : {std::pair{1.0F, false}, std::pair{2.0F, true}}) {
        DrawList list;
        list.reset(SCREEN);
        // Set before anything is added, which is why this list is built by hand instead of by
        // recorded().
        list.setPixelsPerPoint(pixelsPerPoint);
        list.addFill({}, SCREEN, RED);
        // This halo runs from 150.5 to 197.5 and the piece from 150 to 198. The half point between
        // their edges is half a pixel at 1 pixel to the point, so the halo stays; at 2 it is a
        // whole pixel, so the halo can go.
        drawWhole(list, sheet(47), {}, {150.5F, 150.5F, 47, 47});
        drawWhole(list, sheet(48), {}, {150, 150, 48, 48});
        list.finish();
        EXPECT_EQ(layersAt(list, {160, 180}), isTakenBack ? 2 : 3)
            << pixelsPerPoint << " pixels to the point";
    }
}

/// A nine-slice's picture, 32 wide and high with borders of 8: its colour changes across the borders, and
/// in its middle only along y, unless `isEven` is false.
Picture framedPicture(bool isEven)
{
    constexpr int side = 32;
    // With `isEven`, texels 7 to 24 share one value on both axes: 6 gives 6, 7 to 24 give 7, and
    // 25 gives 9. That is one texel more on each side than the middle's 8 to 23, so filtering at
    // the middle's edges mixes equal colours.
    const auto band = [&](int at) { return at < 7 ? at : at > 24 ? at - 16 : isEven ? 7 : at; };
    Bitmap bitmap = Bitmap::blank(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The outer two texels are half transparent, so the comparison covers blending as
            // well.
            const bool isRim = std::min({x, y, side - 1 - x, side - 1 - y}) < 2;
            const std::uint32_t alpha = isRim ? 128 : 255;
            const auto red = static_cast<std::uint32_t>(band(x) * 8 * alpha / 255);
            const auto green = static_cast<std::uint32_t>(band(y) * 8 * alpha / 255);
            bitmap.pixels[static_cast<std::size_t>(y) * side + x] = alpha << 24 | green << 8 | red;
        }
    }
    return {std::make_shared<Texture>(std::move(bitmap)), {8, 8, 8, 8}};
}

TEST(CoverTest, AStretchedNineSliceSkipsTheFilterOnlyWhereItsMiddleIsEven)
{
    const struct {
        const char* name;
        bool isEven;
        Rect target;
        // Whether the material is expected to be marked as exact, meaning that it can do without
        // filtering.
        bool isExact;
    } cases[] = {
        {"even, on whole pixels", true, {20, 30, 300, 120}, true},
        {"even, squeezed below its borders", true, {20, 30, 12, 120}, false},
        {"even, between pixels", true, {20.5F, 30, 300, 120}, false},
        {"changing along its middle", false, {20, 30, 300, 120}, false},
    };
    for (const auto& each : cases) {
        const Picture picture = framedPicture(each.isEven);
        DrawList sharp = recorded([&](DrawList& list) { picture.draw(list, {}, each.target, {}); });
        // The same slice with filtering asked for is the yardstick: skipping the filter is right
        // only if the pixels come out the same.
        DrawList smooth =
            recorded([&](DrawList& list) { picture.draw(list, {}, each.target, {.filtered = true}); });
        EXPECT_EQ(sharp.batches().size(), 2U) << each.name << ": the ground and one batch";
        EXPECT_EQ(sharp.batches().back().material.isPixelExact, each.isExact) << each.name;
        const Bitmap shown = drawn(sharp);
        EXPECT_TRUE(shown.pixels == drawn(smooth).pixels) << each.name;
    }
}

} // namespace
