/*
 * Loads a widget's main picture, resizing the widget along with it where due, and works out the
 * paint that shows a control's state.
 */
#include "ui/Widget.h"

namespace engine {
namespace {

constexpr float PRESSED_BRIGHTNESS = 0.82F;

std::uint8_t darkened(std::uint8_t channel)
{
    return static_cast<std::uint8_t>(channel * PRESSED_BRIGHTNESS);
}

} // namespace

bool Widget::loadMainPicture(Picture& picture, const std::string& path)
{
    const Picture loaded = Picture::load(path, picture.slice);
    if (!loaded && !path.empty())
        return false;
    // Compared before the picture is replaced: only a widget as large as its old picture takes the
    // new one's size.
    if (Node::size() == picture.size())
        setSize(loaded.size());
    picture = loaded;
    return true;
}

Paint Widget::controlPaint(const DrawState& state) const
{
    const Color color = tint(state);
    if (isPressed())
        return {{darkened(color.r), darkened(color.g), darkened(color.b), color.a}};
    return {color, !isEnabled()};
}

} // namespace engine
