/*
 * Drives the desktop host one frame at a time with SDL events and watches what reaches the stage,
 * a touch listener and the focused field. A pushed event is handled by the runFrame() that follows
 * it. The fixture is itself the keyboard client, so text and keys land in its own members. The
 * frame clock is tested apart from the host, with made-up times.
 */
#include "DesktopHost.h"

#include "core/AppDelegate.h"
#include "scene/ColorLayer.h"
#include "scene/Sprite.h"
#include "support/StageTest.h"

#include <SDL.h>

#include <csignal>

using namespace engine;
using namespace platform;
using namespace std::chrono_literals;

namespace {

/// The real application, in a window of half the design size, showing a plain scene.
class DesktopHostTest : public StageTest, protected KeyboardClient {
protected:
    void SetUp() override
    {
        // SDL picks its driver when video starts, so this must come before the first window; the
        // override priority also beats the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Closing the last window would unload the GL driver, whose memory then looks leaked.
        static Window* const lastWindow = new Window({.size = {1, 1}, .hidden = true});
        lastWindow->makeCurrent();

        host.emplace(application, HostOptions{.size = PixelSize{375, 667}, .safeTop = 20, .safeBottom = 10});
        run(make<Scene>());
        layer = &show(make<ColorLayer>());
        // Draws the first picture, so that the tests start with nothing left to draw.
        host->runFrame();
    }

    void send(SDL_Event event)
    {
        SDL_PushEvent(&event);
        host->runFrame();
    }
    void sendToWindow(SDL_WindowEventID what)
    {
        send({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}});
    }

    void onTextInput(std::string_view text) override { typed += text; }
    void onKey(Key key) override { keys.push_back(key); }
    void onFocusLost() override {}
    bool keepsFocusAt(Vec2) const override { return true; }

    std::string typed;
    std::vector<Key> keys;
    AppDelegate application;
    std::optional<DesktopHost> host;
    ColorLayer* layer = nullptr;
};

TEST_F(DesktopHostTest, DrawsOnlyWhatChangedOrWasExposed)
{
    const int before = host->framesDrawn();
    host->runFrame();
    EXPECT_EQ(host->framesDrawn(), before);

    layer->setOpacity(100);
    host->runFrame();
    host->runFrame();
    EXPECT_EQ(host->framesDrawn(), before + 1);

    sendToWindow(SDL_WINDOWEVENT_EXPOSED);
    EXPECT_EQ(host->framesDrawn(), before + 2);
}

TEST_F(DesktopHostTest, AStillScreenLetsGoOfThePicturesOfTheSceneThatLeft)
{
    Scene& game = *make<Scene>();
    game.addChild(Sprite::create("Common/head/1.png"));
    run(&game);
    host->runFrame();
    const std::size_t withPicture = host->texturesHeld();
    ASSERT_GT(withPicture, 0U);

    stage().replaceScene(make<Scene>());
    // The new scene is empty and still, so letting go of the old pictures cannot wait for
    // something to be drawn.
    for (int frame = 0; frame < 3; ++frame)
        host->runFrame();
    EXPECT_LT(host->texturesHeld(), withPicture);
}

TEST_F(DesktopHostTest, AMinimisedGameStandsStillUntilItIsRestored)
{
    Scene* next = make<Scene>();
    stage().replaceScene(next);
    // A replaced scene takes over during a frame, so the old one staying on shows that a minimised
    // window's frames leave the stage alone.
    sendToWindow(SDL_WINDOWEVENT_MINIMIZED);
    host->runFrame();
    EXPECT_NE(stage().scene(), next);

    sendToWindow(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(stage().scene(), next);
}

TEST_F(DesktopHostTest, TheLeftButtonIsTheFingerAndPixelsBecomePoints)
{
    // Each pixel is two points: 10 * 2 = 20 below and 20 * 2 = 40 above leave 1334 - 60 = 1274.
    EXPECT_EQ(safeArea(), (Rect{0, 20, 750, 1274}));

    std::vector<Vec2> path;
    const auto trace = [&](const Touch& touch) { path.push_back(touch.position); };
    layer->setTouchListener({.moved = trace, .ended = trace});
    for (const Uint8 button : {SDL_BUTTON_RIGHT, SDL_BUTTON_LEFT}) {
        send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .x = 5, .y = 5}});
        send({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON(button) + 0U, .x = 100, .y = 67}});
        send({.button = {.type = SDL_MOUSEBUTTONUP, .button = button, .x = 300, .y = 567}});
    }
    // Only the left button's events arrive. Pixel (100, 67) becomes x 200 and y 1334 - 134 = 1200,
    // and (300, 567) becomes (600, 200).
    EXPECT_EQ(path, (std::vector<Vec2>{{200, 1200}, {600, 200}}));
}

TEST_F(DesktopHostTest, TypingAndPastingReachTheFocusedField)
{
    stage().keyboard().focus(this);
    SDL_SetClipboardText(" Layla");
    send({.text = {.type = SDL_TEXTINPUT, .text = "hi"}});
    // A plain V press types nothing, as text comes in an event of its own; with Ctrl it pastes.
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v}}});
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}});
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_KP_ENTER}}});

    EXPECT_EQ(typed, "hi Layla");
    EXPECT_EQ(keys, std::vector{Key::Enter});
}

TEST_F(DesktopHostTest, SigtermEndsTheFrames)
{
    EXPECT_TRUE(host->runFrame());
    // SIGTERM ends a process by default, so the host must have taken it over by now.
    std::raise(SIGTERM);
    EXPECT_FALSE(host->runFrame());
}

TEST(FrameClockTest, KeepsItsRateThroughLateFramesAndSkipsAStall)
{
    FrameClock clock;
    clock.setInterval(0.02F);
    const FrameClock::Time start{1h};
    const auto msUntilDue = [&] {
        return std::chrono::round<std::chrono::milliseconds>(clock.nextFrameTime() - start);
    };

    EXPECT_NEAR(clock.tick(start), 0.02, 1e-6);
    EXPECT_EQ(msUntilDue(), 20ms);
    // This tick is 5 ms late, yet the next is due at 40 ms and not 45, so lateness does not add
    // up.
    EXPECT_NEAR(clock.tick(start + 25ms), 0.025, 1e-6);
    EXPECT_EQ(msUntilDue(), 40ms);

    // After a stall the step is one interval, not a minute, and the schedule starts again from the
    // present time.
    EXPECT_NEAR(clock.tick(start + 60s), 0.02, 1e-6);
    EXPECT_EQ(msUntilDue(), 60'020ms);
}

} // namespace
