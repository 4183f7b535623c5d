#pragma once

#include "render/Bitmap.h"
#include "render/DrawList.h"

#include <memory>
#include <vector>

namespace engine {

/// The OpenGL ES 2 back end. One context must be current at its making, every call and its end.
///
/// Once it knows what becomes of the window's buffer, each frame redraws only the pixels that changed
/// since the last. Where the window's buffer still holds the last frame when the next one begins, it draws
/// there. Elsewhere it keeps the frame in a buffer of its
/// own and copies that out to the window; then every frame takes that path, even one that changes
/// everything, since software GL rounds a window's pixels a little differently from a texture's, and a frame
/// must not depend on the way it was drawn.
///
/// What it does only because software GL is what it is lies in classes of its own: when it flushes
/// (FlushPolicy) and how (PacedFlushes), the readying of shaders for new ways of drawing (ShaderWarmUp) and
/// the learning of what becomes of the window's buffer (WindowFrameProbe). Main thread only, as all of GL.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Fills the window's frame buffer, of the given size, with the list's screen, on black.
    void draw(const DrawList& list, int widthPx, int heightPx);
    /// What the last draw() made; call it before the frame is presented.
    Bitmap readPixels() const;
    /// How many pixels the last draw() filled from the list, rather than from the kept frame.
    long long pixelsRedrawn() const;
    /// Whether the window's buffer still holds the last frame when the next one begins, as when presenting
    /// it copies the buffer rather than exchanging it. Until this is said, every frame is drawn whole.
    void setWindowKeepsFrame(bool keeps);
    /// Has the next draw() fill every pixel, as after the window has lost its content.
    void forgetFrame();
    /// Does what draw() does first, for a frame that draws nothing: frees the copies of pictures that are
    /// gone, and uploads some of those that the next frames will need.
    void keepUpWithoutDrawing();
    /// How many pictures it holds copies of.
    std::size_t texturesHeld() const;
    /// Readies software GL, in the next draw() or keepUpWithoutDrawing(), for batches that a coming frame
    /// draws. It compiles a shader for each combination of program, blending, filter and shape of picture
    /// the first time one is drawn, which costs the frame that meets it several milliseconds; a triangle of
    /// no area with each new combination has that done in a frame of its own.
    void prepare(std::vector<DrawList::Batch> coming);
    /// How many batches of the last draw() were the first of their combination.
    int newCombinationsInLastDraw() const;
    /// Changes a corner pixel of the window's buffer by the least step that it stores, which no eye sees, so
    /// that findsMark() can tell, once the frame has been presented, whether the buffer kept it.
    void markWindow();
    /// Whether the window's buffer still holds the mark, which it then takes away. If not, the next draw()
    /// fills every pixel.
    bool findsMark();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace engine
