#pragma once

#include "app/Application.h"
#include "render/Bitmap.h"

#include <optional>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace platform {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

struct WindowOptions {
    std::string title;
    PixelSize size;
    engine::FrameBufferBits bits;
    bool hidden = false;
};

/// A window and its OpenGL ES 2 context, which is current from the start.
class Window {
public:
    /// Throws std::runtime_error, with the reason, when there is no display or no GL.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// The part of the main display that windows may take; none when there is no display.
    static std::optional<PixelSize> roomOnDisplay();

    void setIcon(const engine::Bitmap& icon);
    /// Sends this thread's drawing to this window.
    void makeCurrent();
    /// Shows what has been drawn.
    void present();
    /// The size in the units of mouse events.
    PixelSize size() const;
    /// The size in real pixels.
    PixelSize drawableSize() const;

private:
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

} // namespace platform
