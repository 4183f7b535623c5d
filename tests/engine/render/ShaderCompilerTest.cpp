#include "Window.h"
#include "render/DrawList.h"
#include "render/GlProgram.h"
#include "render/Renderer.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>

using namespace engine;

namespace {

constexpr int SIDE = 64;
constexpr Rect SCREEN{0, 0, SIDE, SIDE};

/// What the C library has handed out and not had back.
double heapMegabytes()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024 * 1024);
}

/// What letting the shader compiler go frees now: megabytes if the renderer has kept it.
double megabytesHeldByTheCompiler()
{
    const double before = heapMegabytes();
    GlProgram::releaseCompiler();
    return before - heapMegabytes();
}

/// Opaque within a circle, clear outside it.
TextureRef disc()
{
    Bitmap bitmap = Bitmap::blank(SIDE, SIDE);
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            const int dx = 2 * x + 1 - SIDE;
            const int dy = 2 * y + 1 - SIDE;
            if (dx * dx + dy * dy < SIDE * SIDE)
                bitmap.pixels[static_cast<std::size_t>(y) * SIDE + x] = 0xFFFFFFFF;
        }
    }
    return std::make_shared<Texture>(std::move(bitmap));
}

TEST(ShaderCompilerTest, IsLetGoOnceTheRendererHasBuiltItsProgramsAndAgainAfterALaterOne)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer keeps a heap of its own";
#endif
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const platform::Window window({.size = {SIDE, SIDE}, .hidden = true});
    Renderer renderer;
    EXPECT_LT(megabytesHeldByTheCompiler(), 1);

    // A fill within two masks takes a program that no common way of drawing does.
    const TextureRef mask = disc();
    DrawList list;
    list.reset(SCREEN);
    list.pushMask(mask, {}, SCREEN, 0.5F);
    list.pushMask(mask, Affine::translation({SIDE / 4.0F, 0}), SCREEN, 0.5F);
    list.addFill({}, SCREEN, {255, 0, 0});
    list.pop();
    list.pop();
    list.finish();
    renderer.draw(list, SIDE, SIDE);
    const Bitmap drawn = renderer.readPixels();
    EXPECT_EQ(Color::rgb(drawn.at(SIDE * 5 / 8, SIDE / 2)), (Color{255, 0, 0})) << "where both masks show";
    EXPECT_EQ(Color::rgb(drawn.at(SIDE / 8, SIDE / 2)), (Color{0, 0, 0})) << "outside the second mask";
    EXPECT_LT(megabytesHeldByTheCompiler(), 1);
}

} // namespace
