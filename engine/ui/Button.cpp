/*
 * Draws a button from a picture that follows its state, with a title centred on top, and lets it
 * grow while pressed. A change of press starts a job that moves zoomProgress_ between 0 and 1
 * frame by frame, and drawWithChildren() turns that into a scale. The setters for font name and
 * size go through setTitleStyle(), which fits the title to the button's width.
 */
#include "ui/Button.h"

namespace engine {
namespace {

constexpr float TITLE_SIZE = 28;
constexpr float TITLE_WIDTH_SHARE = 0.92F;
constexpr float DISABLED_TITLE_OPACITY = 0.6F;
constexpr float ZOOM_GROWTH = 0.08F;
constexpr float ZOOM_SECONDS = 0.06F;

} // namespace

Button::Button()
{
    setTouchEnabled(true);
    setTitleStyle({.fontSize = TITLE_SIZE, .align = TextAlign::Centre});
}

Button::Button(const std::string& normal, const std::string& pressed, const std::string& disabled) : Button()
{
    setPictures(normal, pressed, disabled);
}

bool Button::setPictures(const std::string& normal, const std::string& pressed, const std::string& disabled)
{
    pressed_ = Picture::load(pressed, normal_.slice);
    setDisabledPicture(disabled);
    // The result is the main picture's alone; it doesn't tell whether the other two loaded.
    return loadMainPicture(normal_, normal);
}

Button& Button::setDisabledPicture(const std::string& path)
{
    disabled_ = Picture::load(path, normal_.slice);
    return *this;
}

Button& Button::setSlice(Insets slice)
{
    normal_.slice = pressed_.slice = disabled_.slice = slice;
    return *this;
}

const Picture& Button::picture() const
{
    // Disabled goes before pressed, and a state without a picture of its own falls back to the
    // normal one.
    if (!isEnabled() && disabled_)
        return disabled_;
    return isPressed() && pressed_ ? pressed_ : normal_;
}

Button& Button::withPressZoom(bool zooms)
{
    zoomsOnPress_ = zooms;
    return *this;
}

Button& Button::setTitle(std::string title)
{
    title_.setText(std::move(title));
    return *this;
}

Button& Button::setTitleStyle(TextStyle style)
{
    // Taken from Node::size(), since size() may itself be the title's. A width of 200 gives the
    // title 184, and a width of 0 leaves it unfitted.
    style.fitWidth = Node::size().width * TITLE_WIDTH_SHARE;
    title_.setStyle(style);
    return *this;
}

Button& Button::setTitleFontName(std::string name)
{
    TextStyle style = titleStyle();
    style.fontName = std::move(name);
    return setTitleStyle(std::move(style));
}

Button& Button::setTitleFontSize(float size)
{
    TextStyle style = titleStyle();
    style.fontSize = size;
    return setTitleStyle(std::move(style));
}

Size Button::size() const
{
    return Node::size().isEmpty() && !title().empty() ? title_.size() : Node::size();
}

void Button::onExit()
{
    Widget::onExit();
    // A button that leaves in the middle of a zoom is back at its plain size when it returns.
    zoomProgress_ = 0;
}

void Button::onPressChanged()
{
    // A running job needs no second one: it reads isPressed() on each frame, so it turns round by
    // itself.
    if (zoomsOnPress_ && !zooming_.isRunning())
        zooming_ = everyFrame([this](float seconds) { advanceZoom(seconds); });
}

void Button::advanceZoom(float seconds)
{
    const float goal = isPressed() ? 1 : 0;
    const float reach = seconds / ZOOM_SECONDS;
    // Clamping lands exactly on the goal, however long the frame, so the comparison below can be
    // exact. Frames of 0.015 s move it by a quarter, four for the whole way.
    zoomProgress_ = std::clamp(goal, zoomProgress_ - reach, zoomProgress_ + reach);
    if (zoomProgress_ == goal)
        zooming_.stop();
}

void Button::draw(DrawList& list, const DrawState& state)
{
    const Picture& shown = picture();
    // Compares addresses, so picture() must return a reference to the member and not a copy.
    Paint paint = &shown == &normal_ ? controlPaint(state) : Paint{tint(state)};
    shown.draw(list, state.toWorld, Rect::of(size()), paint);
    if (title().empty())
        return;
    if (paint.greyed)
        paint.color = paint.color.faded(DISABLED_TITLE_OPACITY);
    title_.draw(list, state.toWorld * Affine::translation(size().centre() - title_.size().centre()),
                paint.color);
}

void Button::drawWithChildren(DrawList& list, const DrawState& state, const DrawState& forChildren)
{
    if (zoomProgress_ == 0)
        return Widget::drawWithChildren(list, state, forChildren);
    const float scale = 1 + ZOOM_GROWTH * zoomProgress_;
    // Scales about the centre: at full zoom a width of 100 is shifted by 50 * (1 - 1.08) = -4 and
    // spans -4 to 104.
    const Affine zoom = Affine::translation(size().centre() * (1 - scale)) * Affine::scaling({scale, scale});
    Widget::drawWithChildren(list, {state.toWorld * zoom, state.opacity},
                             {forChildren.toWorld * zoom, forChildren.opacity});
}

} // namespace engine
