#include "DesktopHost.h"
#include "core/AppDelegate.h"
#include "scene/ColorLayer.h"
#include "support/StageTest.h"
#include "support/VirtualDisplay.h"

#include <SDL.h>

#include <clocale>
#include <cstdlib>

// Last: Xlib's macros would clash with the names above.
#include <SDL_syswm.h>
#include <X11/XKBlib.h>
#include <X11/keysym.h>

using namespace engine;
using namespace platform;

namespace {

/// The real application in a window on an X server, in the UTF-8 locale in which the activity runs it.
/// The test sends the keys as the server would send a keyboard's.
class KeyLookupTest : public StageTest, protected KeyboardClient {
protected:
    void SetUp() override
    {
        static const VirtualDisplay display;
        setenv("DISPLAY", display.name().c_str(), 1);
        // Else SDL's look for an input method would have D-Bus launch a session for this display, and
        // D-Bus keeps memory from that to the end.
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
        previousLocale_ = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);

        // Closing the last window would unload the GL driver, whose memory then looks leaked.
        static platform::Window* const lastWindow = new platform::Window({.size = {1, 1}, .hidden = true});
        if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11")
            GTEST_SKIP() << "another test of this process has chosen the video driver; run it alone";
        lastWindow->makeCurrent();
        host.emplace(application, HostOptions{.size = PixelSize{375, 667}});
        run(make<Scene>());
        show(make<ColorLayer>());
        host->runFrame();

        SDL_SysWMinfo system;
        SDL_VERSION(&system.version);
        ASSERT_TRUE(SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &system));
        window_ = system.info.x11.window;
        server_ = XOpenDisplay(display.name().c_str());
        ASSERT_NE(server_, nullptr);
        stage().keyboard().focus(this);
    }
    void TearDown() override
    {
        if (server_)
            XCloseDisplay(server_);
        host.reset();
        std::setlocale(LC_ALL, previousLocale_.c_str());
        StageTest::TearDown();
    }

    /// Puts `symbol` on a key that has none, as a tool that types any text does.
    KeyCode keyFor(KeySym symbol)
    {
        if (const KeyCode code = XKeysymToKeycode(server_, symbol))
            return code;
        int first = 0;
        int last = 0;
        XDisplayKeycodes(server_, &first, &last);
        for (int code = last; code >= first; --code) {
            if (XkbKeycodeToKeysym(server_, static_cast<KeyCode>(code), 0, 0) == NoSymbol) {
                XChangeKeyboardMapping(server_, code, 1, &symbol, 1);
                XSync(server_, False);
                return static_cast<KeyCode>(code);
            }
        }
        ADD_FAILURE() << "no key is free";
        return 0;
    }
    void send(int type, KeyCode code, unsigned int state)
    {
        XKeyEvent key{.type = type,
                      .display = server_,
                      .window = window_,
                      .root = DefaultRootWindow(server_),
                      .time = CurrentTime,
                      .state = state,
                      .keycode = code,
                      .same_screen = True};
        XSendEvent(server_, window_, True, type == KeyPress ? KeyPressMask : KeyReleaseMask,
                   reinterpret_cast<XEvent*>(&key));
        XSync(server_, False);
    }
    void strike(KeySym symbol, unsigned int state = 0)
    {
        const KeyCode code = keyFor(symbol);
        send(KeyPress, code, state);
        send(KeyRelease, code, state);
    }
    /// Runs frames until `text` has been typed, or for ten seconds, which a loaded machine may take.
    void waitFor(const std::string& text)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (typed != text && std::chrono::steady_clock::now() < end)
            host->runFrame();
    }

    void onTextInput(std::string_view text) override { typed += text; }
    void onKey(Key /*key*/) override {}
    void onFocusLost() override {}
    bool keepsFocusAt(Vec2 /*world*/) const override { return true; }

    std::string typed;
    AppDelegate application;
    std::optional<DesktopHost> host;

private:
    std::string previousLocale_;
    Display* server_ = nullptr;
    ::Window window_ = 0;
};

TEST_F(KeyLookupTest, LettersThatAreNotAsciiArriveWholeWhetherTypedOrPasted)
{
    for (const KeySym letter : {XK_h, XK_eacute, XK_Arabic_meem, XK_Arabic_ra})
        strike(letter);
    waitFor("héمر");
    EXPECT_EQ(typed, "héمر");

    SDL_SetClipboardText("ليلى ü");
    const KeyCode control = keyFor(XK_Control_L);
    send(KeyPress, control, 0);
    strike(XK_v, ControlMask);
    send(KeyRelease, control, ControlMask);
    waitFor("héمرليلى ü");
    EXPECT_EQ(typed, "héمرليلى ü");
}

} // namespace
