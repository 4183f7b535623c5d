/*
 * Runs the application in an SDL window, one frame per call of runFrame: wait until it is due,
 * tick the clock, hand out the events, then step the stage and show it. The constructor launches
 * the application, which has to call openView before onLaunch returns; the frames, window events
 * and screen size all depend on the view made there.
 */
#include "DesktopHost.h"

#include "Input.h"
#include "base/Service.h"
#include "render/Texture.h"
#include "scene/Screen.h"
#include "scene/Stage.h"
#include "storage/KeyValueStore.h"

#include <SDL.h>

#include <thread>

using namespace engine;

namespace platform {
namespace {

constexpr const char* iconFile = "Common/app_icon.png";
/// Leaves room for the title bar and a margin.
constexpr float shareOfDisplay = 0.9F;

void setDesktopHints()
{
    // The click that brings the window forward also counts as input.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

/// `shape` in pixels, shrunk if the display is too small for it.
PixelSize fitToDisplay(Size shape)
{
    // Starting from 1, the shape is never enlarged. For 1000 by 2000 on a display of 1920 by 1080
    // the height decides: 0.9 * 1080 / 2000 is 0.486, which gives 486 by 972.
    float scale = 1;
    if (const auto room = Window::roomOnDisplay()) {
        scale = std::min({scale, shareOfDisplay * static_cast<float>(room->width) / shape.width,
                          shareOfDisplay * static_cast<float>(room->height) / shape.height});
    }
    return {static_cast<int>(std::lround(shape.width * scale)),
            static_cast<int>(std::lround(shape.height * scale))};
}

} // namespace

DesktopHost::DesktopHost(Application& application, HostOptions options)
    : application_(application), options_(std::move(options))
{
    // A launch that reports success without opening a view counts as failed too.
    if (!application_.onLaunch(*this) || !view_)
        throw std::runtime_error("the game could not start");
}

DesktopHost::~DesktopHost()
{
    // view_ is destroyed only after this body, so the scenes leave while the window still exists.
    stage().clear();
    forgetServices();
}

void DesktopHost::openView(const std::string& title, Size shape)
{
    // Hints come before the window, as some are read only when it is made.
    setDesktopHints();
    view_.emplace(WindowOptions{title, options_.size ? *options_.size : fitToDisplay(shape),
                                application_.frameBufferBits()});
    // Both margins are in the window's own units, not drawable pixels. Margins that add up to the
    // exact height are refused as well.
    if (options_.safeTop + options_.safeBottom >= view_->window().size().height)
        throw std::runtime_error("--safe-area leaves nothing of the window");

    if (const TextureRef icon = Texture::load(iconFile))
        view_->window().setIcon(icon->bitmap());
    updateScreenFrame();
}

bool DesktopHost::runFrame()
{
    std::this_thread::sleep_until(clock_.nextFrameTime());
    // The clock ticks in the background too, so that the time spent there is never played.
    const float seconds = clock_.tick(std::chrono::steady_clock::now());

    // The queue is emptied before the step, so the stage moves on with all input that has arrived.
    // A quit ends the call at once, without another step.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) // which is also how SDL reports SIGTERM and SIGINT
            return false;
        if (event.type == SDL_WINDOWEVENT)
            handleWindowEvent(event.window);
        else
            feedInput(event, view_->window());
    }

    // Events are read above even while frames are stopped; otherwise the window's return would go
    // unnoticed.
    if (framesRun_) {
        stage().step(seconds);
        view_->show();
        KeyValueStore::startWritingBetweenFrames();
    }
    return true;
}

void DesktopHost::handleWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        application_.onEnterBackground(*this);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    // A window can be maximised without having been minimised, so onEnterForeground may come with
    // no onEnterBackground before it.
    case SDL_WINDOWEVENT_MAXIMIZED:
        application_.onEnterForeground(*this);
        view_->invalidate();
        break;
    // SDL sends this for changes made by the program as well as by the user.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        updateScreenFrame();
        view_->invalidate();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        view_->invalidate();
        break;
    default:
        break;
    }
}

void DesktopHost::updateScreenFrame()
{
    const PixelSize pixels = view_->window().drawableSize();
    // A drawable height of 1600 in a window 800 high gives 2, so a safe top of 40 covers 80 pixels
    // of the screen's frame.
    const float density =
        static_cast<float>(pixels.height) / static_cast<float>(view_->window().size().height);
    screen().setFrame({static_cast<float>(pixels.width), static_cast<float>(pixels.height)},
                      static_cast<float>(options_.safeTop) * density,
                      static_cast<float>(options_.safeBottom) * density);
}

} // namespace platform
