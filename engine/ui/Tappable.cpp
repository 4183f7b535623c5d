/*
 * Sets a touch listener on a node and turns its calls into a pressed state, finger reports and
 * taps. The flag hasTouch_ links them: a touch sets it as it begins and dropTouch clears it, after
 * which the rest of that touch has no effect.
 */
#include "ui/Tappable.h"

#include <utility>

namespace engine {

Tappable::Tappable(Node& node) : node_(node)
{
    listen(true);
}

void Tappable::setEnabled(bool enabled)
{
    if (std::exchange(isEnabled_, enabled) == enabled)
        return;
    dropTouch();
    onEnabledChanged();
}

void Tappable::setTouchEnabled(bool enabled)
{
    isTouchEnabled_ = enabled;
    if (!enabled)
        dropTouch();
}

void Tappable::setSwallowsTouches(bool swallows)
{
    listen(swallows);
}

void Tappable::listen(bool swallows)
{
    node_.setTouchListener({
        .covers = [this](Vec2 world) { return isEnabled_ && isTouchEnabled() && touchAreaCovers(world); },
        .began =
            [this](const Touch& touch) {
                hasTouch_ = true;
                follow(touch);
                return true;
            },
        .moved = [this](const Touch& touch) { follow(touch); },
        .ended = [this](const Touch& touch) { finish(touch); },
        .cancelled = [this](const Touch&) { dropTouch(); },
        .swallows = swallows,
    });
}

bool Tappable::touchAreaCovers(Vec2 world) const
{
    const auto fromWorld = node_.toWorldTransform().inverse();
    // A transform without an inverse, as of a node scaled to nothing, covers no point.
    if (!fromWorld)
        return false;
    const Size own = node_.size();
    const Vec2 local = fromWorld->apply(world);
    const auto isWithin = [&local](Vec2 centre, Size size) {
        // Doubled distances are held against the full size: a width of 100 reaches 50 to either
        // side, edge included.
        const Vec2 fromCentre = local - centre;
        return std::abs(fromCentre.x) * 2 <= size.width && std::abs(fromCentre.y) * 2 <= size.height;
    };
    return isWithin(own.centre(), own) || isWithin(own.centre() + touchShift_, touchSize_);
}

void Tappable::follow(const Touch& touch)
{
    if (!hasTouch_)
        return;
    setPressed(touchAreaCovers(touch.position));
    onFinger(touch.position);
}

void Tappable::finish(const Touch& touch)
{
    // Judged before dropTouch clears hasTouch_. The press is over by the time the tap is reported.
    const bool isTap = hasTouch_ && node_.isShown() && touchAreaCovers(touch.position);
    dropTouch();
    if (!isTap)
        return;
    onTap(touch.position);
    if (const auto handler = onClick_) // a copy, since a handler may replace itself
        handler();
}

void Tappable::dropTouch()
{
    hasTouch_ = false;
    setPressed(false);
}

void Tappable::setPressed(bool pressed)
{
    // Stored before the call, so that onPressChanged sees the new state, and hears only of
    // changes.
    if (std::exchange(isPressed_, pressed) != pressed)
        onPressChanged();
}

} // namespace engine
