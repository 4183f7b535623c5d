#pragma once

#include "render/Bitmap.h"
#include "render/DrawList.h"

#include <memory>

namespace engine {

/// The OpenGL ES 2 back end. One context must be current at its making, every call and its end.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Fills a frame buffer of the given size with the list's screen, on black.
    void draw(const DrawList& list, int widthPx, int heightPx);
    /// What the last draw() made; call it before the frame is presented.
    Bitmap readPixels() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace engine
