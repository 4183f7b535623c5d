#include "DesktopHost.h"
#include "core/AppDelegate.h"
#include "scene/ColorLayer.h"
#include "support/StageTest.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>

// Last: Xlib's macros would clash with the names above.
#include <SDL_syswm.h>
#include <X11/XKBlib.h>
#include <X11/keysym.h>

using namespace engine;
using namespace platform;

namespace {

/// A virtual X server of this process's own, which ends with the process.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        // A display that another program holds makes the server give up, and the next one is tried.
        for (int tries = 0, number = FIRST_NUMBER + getpid() % 1000; tries < 20 && name_.empty(); ++tries)
            start(number++);
    }
    ~VirtualDisplay() { stop(); }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// Empty if no server could be started.
    const std::string& name() const { return name_; }

private:
    static constexpr int FIRST_NUMBER = 500;
    static constexpr int READY_ATTEMPTS = 100;
    static constexpr useconds_t ATTEMPT_PAUSE = 50'000;

    void start(int number)
    {
        const std::string name = ':' + std::to_string(number);
        if (std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock"))
            return;
        server_ = fork();
        if (server_ == 0) {
            // It ends with this process, however that ends, and keeps its messages to itself.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            // Without -noreset it would start afresh, and refuse clients meanwhile, when the test's
            // first look at it ends.
            execlp("Xvfb", "Xvfb", name.c_str(), "-noreset", "-nolisten", "tcp", "-screen", "0", "640x480x24",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        for (int attempt = 0; server_ > 0 && attempt < READY_ATTEMPTS; ++attempt) {
            if (waitpid(server_, nullptr, WNOHANG) == server_) {
                server_ = -1;
                return;
            }
            if (Display* client = XOpenDisplay(name.c_str())) {
                XCloseDisplay(client);
                name_ = name;
                return;
            }
            usleep(ATTEMPT_PAUSE);
        }
        stop();
    }
    void stop()
    {
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
        server_ = -1;
    }

    pid_t server_ = -1;
    std::string name_;
};

/// The real application in a window on an X server, in the UTF-8 locale in which the activity runs it.
/// The test sends the keys as the server would send a keyboard's.
class KeyLookupTest : public StageTest, protected KeyboardClient {
protected:
    void SetUp() override
    {
        static const VirtualDisplay display;
        ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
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
