#pragma once

#include "base/Geometry.h"

namespace engine {

/// Which side of the design size is kept; the other follows the shape of the window.
enum class ResolutionPolicy { FixedWidth, FixedHeight };

/// Maps the window's pixels to the points in which scenes are laid out.
class Screen {
public:
    /// The host tells the window's size, and how much of it a notch and a home bar cover.
    void setFrame(Size pixels, float topInsetPixels = 0, float bottomInsetPixels = 0);
    /// Until this is called a point is a pixel.
    void setDesignResolution(Size points, ResolutionPolicy policy);

    Size frameSize() const { return frame_; }
    float pixelsPerPoint() const;
    Size visibleSize() const;
    Rect safeArea() const;
    /// From a window pixel, counted from the top left, to a world point.
    Vec2 toWorld(Vec2 pixel) const;

private:
    Size frame_;
    float topInset_ = 0;
    float bottomInset_ = 0;
    Size design_;
    ResolutionPolicy policy_ = ResolutionPolicy::FixedWidth;
};

Screen& screen();

/// The screen in points; the world's origin is its lower-left corner.
Size visibleSize();
Vec2 visibleCentre();
/// The screen without its notch and home bar.
Rect safeArea();

} // namespace engine
