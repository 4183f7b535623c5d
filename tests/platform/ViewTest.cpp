#include "View.h"

#include "render/FlushPolicy.h"

#include "scene/ColorLayer.h"
#include "scene/Sprite.h"
#include "support/StageTest.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <malloc.h>

using namespace engine;
using namespace platform;

namespace {

constexpr const char* COIN = "Common/ui/icon_coin.png";
constexpr const char* DIAMOND = "Common/ui/icon_diamond.png";
constexpr PixelSize SIZE{750, 1334};
/// What a window that has lost its buffer shows: no frame of the test draws it.
constexpr std::array<GLubyte, 4> LOST{255, 0, 255, 255};

/// A view on a plain ground with a coin that moves a little in every frame.
class ViewTest : public StageTest {
protected:
    void SetUp() override
    {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Closing the last window would unload the GL driver, whose memory then looks leaked.
        static Window* const lastWindow = new Window({.size = {1, 1}, .hidden = true});
        lastWindow->makeCurrent();
        view.emplace(WindowOptions{.size = SIZE, .hidden = true});
        show(make<ColorLayer>(Color{40, 20, 90}));
        coin = &show(make<Sprite>(COIN));
        coin->setPosition(visibleCentre());
    }
    void TearDown() override
    {
        view.reset();
        StageTest::TearDown();
    }

    /// Moves the coin, steps and shows the frame.
    void showNextFrame()
    {
        coin->setPosition(coin->position() + Vec2{0, 2});
        step();
        view->show();
    }

    /// The bytes of the heap in use, and of the blocks mapped for it: the GL driver's stores among them.
    static std::size_t heldByGl()
    {
        const struct mallinfo2 heap = mallinfo2();
        return heap.uordblks + heap.hblkhd;
    }

    /// Fills the window's buffer as a driver may leave it after presenting: with anything but the frame.
    static void loseTheWindowsFrame()
    {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(LOST[0] / 255.0F, LOST[1] / 255.0F, LOST[2] / 255.0F, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glClearColor(0, 0, 0, 1);
    }

    /// How many pixels of the window's buffer, as presented, still show what was lost.
    static int pixelsLeftLost()
    {
        std::vector<std::array<GLubyte, 4>> pixels(static_cast<std::size_t>(SIZE.width) * SIZE.height);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(0, 0, SIZE.width, SIZE.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return static_cast<int>(std::ranges::count(pixels, LOST));
    }

    std::optional<View> view;
    Sprite* coin = nullptr;
};

TEST_F(ViewTest, AWindowThatKeepsItsFrameIsLearnedAndOnlyWhatChangesIsRedrawn)
{
    for (int frame = 0; frame < 3; ++frame)
        showNextFrame();
    // The frame after the one that was marked redraws only the coin where it was and where it is.
    EXPECT_LT(view->pixelsRedrawn() * 50, SIZE.width * SIZE.height);
    EXPECT_EQ(pixelsLeftLost(), 0);
}

TEST_F(ViewTest, AWindowThatLosesItsFrameAfterEachOneHasEachDrawnWhole)
{
    for (int frame = 0; frame < 6; ++frame) {
        loseTheWindowsFrame();
        showNextFrame();
        EXPECT_EQ(pixelsLeftLost(), 0) << "frame " << frame;
    }
}

TEST_F(ViewTest, AnExposedOrResizedWindowIsDrawnWholeAgainThoughNothingChanged)
{
    for (int frame = 0; frame < 3; ++frame)
        showNextFrame();
    loseTheWindowsFrame();
    view->invalidate();
    step();
    view->show();
    EXPECT_EQ(pixelsLeftLost(), 0);
}

// An offscreen window's swap flushes nothing, and software GL keeps every frame that was not flushed.
TEST_F(ViewTest, EachFrameIsDrawnAsItIsPresentedSoNoneWaitsInTheDriver)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator tells no heap in use";
#endif
    for (int frame = 0; frame < 30; ++frame)
        showNextFrame();
    const std::size_t heapBefore = mallinfo2().uordblks;
    for (int frame = 0; frame < 300; ++frame)
        showNextFrame();
    EXPECT_LT(mallinfo2().uordblks, heapBefore + (16 << 20));
}

// Software GL keeps a store for each part of a frame that was handed over while those before it were still
// being filled, with what it held, for as long as it lives. Translucent layers over the whole screen take it
// far longer to fill than to be handed.
TEST_F(ViewTest, AFrameThatOutrunsSoftwareGlLeavesNoMoreThanTwoOfItsPartsBehind)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator tells no heap in use";
#endif
    constexpr int parts = 12;
    constexpr int layers = parts * FlushPolicy::batchesInAFlush;
    for (int layer = 0; layer < 2; ++layer)
        show(make<ColorLayer>(Color{200, 40, 40, static_cast<std::uint8_t>(20 + layer)}));
    showNextFrame(); // has the shaders made
    showNextFrame();
    const std::size_t before = heldByGl();
    for (int layer = 2; layer < layers; ++layer)
        show(make<ColorLayer>(Color{200, 40, 40, static_cast<std::uint8_t>(20 + layer % 2)}));
    for (int frame = 0; frame < 2; ++frame) {
        view->invalidate();
        showNextFrame();
    }
    // About 4 MB; 76 MB with every part handed over at once.
    EXPECT_LT(heldByGl(), before + (16 << 20));
}

// What GL was handed between two flushes stays with it until it takes that store up again.
TEST_F(ViewTest, WhatSoftwareGlKeepsOfAFrameOfManyPicturesStaysSmall)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator tells no heap in use";
#endif
    // Runs of coins side by side, each one batch of six vertices a coin, which a speck parts from the next.
    Node& all = show(make<Node>());
    for (int index = 0; index < 6000; ++index) {
        all.add<Sprite>(COIN).setScale(3).setPosition(
            {static_cast<float>(index * 37 % SIZE.width), static_cast<float>(index * 53 % SIZE.height)});
        if (index % 100 == 99)
            all.add<ColorLayer>(Color{255, 255, 255, 10}).setSize({1, 1});
    }
    all.setVisible(false);
    showNextFrame();
    showNextFrame();
    const std::size_t before = heldByGl();
    all.setVisible(true);
    for (int frame = 0; frame < 2; ++frame) {
        view->invalidate();
        showNextFrame();
    }
    // About 3 MB; 7 MB when only every 56 batches are a part.
    EXPECT_LT(heldByGl(), before + (11 << 19));
}

// The driver keeps each store with the last part drawn in it until it takes that store up again, which a
// still screen never has it do.
TEST_F(ViewTest, AScreenThatStandsStillLeavesSoftwareGlNoneOfTheLastFrame)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator tells no heap in use";
#endif
    // Two pictures in turn, so that each batch differs from the one before and costs the store a block.
    constexpr int side = 10;
    constexpr float spacing = 70;
    for (int index = 0; index < side * side; ++index) {
        show(make<Sprite>(index % 2 == 0 ? COIN : DIAMOND))
            .setPosition({spacing * static_cast<float>(1 + index % side),
                          spacing * static_cast<float>(1 + index / side)});
    }
    showNextFrame();
    const std::size_t drawn = heldByGl();
    step();
    view->show();
    // About 6 MB were held for the hundred batches.
    EXPECT_LT(heldByGl() + (2 << 20), drawn);
}

} // namespace
