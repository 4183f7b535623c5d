#pragma once

#include "app/Host.h"

namespace engine {

/// The least numbers of bits that the frame buffer must have. It is never multisampled.
struct FrameBufferBits {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 0;
    int stencil = 0;
};

/// A game as its host sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the view is made.
    virtual FrameBufferBits frameBufferBits() const = 0;
    /// Opens the view and runs the first scene; false ends the process.
    virtual bool onLaunch(Host& host) = 0;
    virtual void onEnterBackground(Host& host) = 0;
    virtual void onEnterForeground(Host& host) = 0;
};

} // namespace engine
