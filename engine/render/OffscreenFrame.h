#pragma once

namespace engine {

/// A frame buffer in a texture, which keeps its pixels from one frame to the next while the window's
/// own buffers do not. For the renderer's own use; a GL context must be current.
class OffscreenFrame {
public:
    OffscreenFrame() = default;
    OffscreenFrame(const OffscreenFrame&) = delete;
    OffscreenFrame& operator=(const OffscreenFrame&) = delete;
    ~OffscreenFrame();

    /// Makes it the target of drawing, at this size. False, with the window's buffer the target, when GL
    /// cannot draw into a texture.
    bool bind(int widthPx, int heightPx);
    /// Whether it still holds what was drawn into it at this size.
    bool holds(int widthPx, int heightPx) const
    {
        return isValid_ && widthPx == width_ && heightPx == height_;
    }
    /// Marks its pixels as stale, or as up to date after they have all been drawn.
    void setValid(bool isValid) { isValid_ = isValid; }
    /// Binds its picture to the active texture unit, for copying it out.
    void bindPicture() const;

private:
    void make(int widthPx, int heightPx);
    void release();

    unsigned framebuffer_ = 0;
    unsigned texture_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool isValid_ = false;
    bool isUnavailable_ = false;
};

} // namespace engine
