#pragma once

#include "Window.h"
#include "render/DrawList.h"
#include "render/Renderer.h"

namespace platform {

/// A window that shows the stage, and draws only when the picture changes.
class View {
public:
    explicit View(const WindowOptions& options);

    Window& window() { return window_; }

    /// Brings the window up to date with the stage: record(), then showRecorded().
    void show();
    /// Records what the stage shows now as the next frame.
    void record();
    /// Brings the window up to date with the frame that record() made.
    void showRecorded();
    /// Has the next show() draw in any case, because the window has lost its content.
    void invalidate()
    {
        isValid_ = false;
        renderer_.forgetFrame();
    }
    int framesDrawn() const { return framesDrawn_; }
    /// How many pixels the last frame drawn filled from the stage's list, rather than from the last frame.
    long long pixelsRedrawn() const { return renderer_.pixelsRedrawn(); }
    std::size_t texturesHeld() const { return renderer_.texturesHeld(); }

private:
    Window window_;
    engine::Renderer renderer_;
    engine::DrawList shown_;
    engine::DrawList next_;
    bool isValid_ = false;
    int framesDrawn_ = 0;
    /// Whether the second frame has been marked, and the window's buffer is yet to be read, so as to learn
    /// whether presenting a frame leaves it there.
    bool isLearning_ = false;
};

} // namespace platform
