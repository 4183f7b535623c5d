/*
 * Converts between window pixels and layout points. The visible size takes the window's shape, so
 * one scale serves both axes, and the other conversions derive from it.
 */
#include "scene/Screen.h"

#include "base/Service.h"

namespace engine {

void Screen::setFrame(Size pixels, float topInsetPixels, float bottomInsetPixels)
{
    frame_ = pixels;
    topInset_ = topInsetPixels;
    bottomInset_ = bottomInsetPixels;
}

void Screen::setDesignResolution(Size points, ResolutionPolicy policy)
{
    design_ = points;
    policy_ = policy;
}

Size Screen::visibleSize() const
{
    // Also keeps the divisions below from dividing by zero.
    if (design_.isEmpty() || frame_.isEmpty())
        return frame_;
    // A 400 by 800 design in an 800 by 1200 window gives 400 by 600 points, at 2 pixels each.
    if (policy_ == ResolutionPolicy::FixedWidth)
        return {design_.width, design_.width * frame_.height / frame_.width};
    return {design_.height * frame_.width / frame_.height, design_.height};
}

float Screen::pixelsPerPoint() const
{
    return frame_.isEmpty() ? 1 : frame_.width / visibleSize().width;
}

Rect Screen::safeArea() const
{
    const Size visible = visibleSize();
    const float scale = pixelsPerPoint();
    // World y grows upwards, so the bottom inset moves the origin while both insets reduce the
    // height.
    return {0, bottomInset_ / scale, visible.width, visible.height - (topInset_ + bottomInset_) / scale};
}

Vec2 Screen::toWorld(Vec2 pixel) const
{
    return Vec2{pixel.x, frame_.height - pixel.y} / pixelsPerPoint();
}

Screen& screen()
{
    static Screen* instance = nullptr;
    return *lazyService(instance);
}

Size visibleSize()
{
    return screen().visibleSize();
}

Vec2 visibleCentre()
{
    return visibleSize().centre();
}

Rect safeArea()
{
    return screen().safeArea();
}

} // namespace engine
