/*
 * Turns the finger's place along the track into a percentage, tells the change handler, and draws
 * the track, the filled bar and the thumb from that percentage.
 */
#include "ui/Slider.h"

namespace engine {

Slider::Slider()
{
    setTouchEnabled(true);
    setPercent(0);
}

void Slider::setPictures(const std::string& track, const std::string& bar, const std::string& thumb)
{
    setFile(track);
    bar_ = Picture::load(bar);
    thumb_ = Picture::load(thumb);
}

void Slider::onFinger(Vec2 world)
{
    // A copy, so that the handler may replace itself while it runs.
    const auto handler = onChange_;
    if (!handler || size().isEmpty())
        return;
    const float before = percent();
    setPercent(FULL * toLocal(world).x / size().width);
    // Compared as stored, so that a finger that leaves the percentage where it was calls nobody.
    if (percent() != before)
        handler(percent());
}

void Slider::draw(DrawList& list, const DrawState& state)
{
    const Paint paint{tint(state), !isEnabled()};
    picture().draw(list, state.toWorld, Rect::of(size()), paint);
    drawFilled(bar_, list, state.toWorld, paint);
    const Vec2 thumbCorner = Vec2{filledWidth(), size().height / 2} - thumb_.size().centre();
    thumb_.draw(list, state.toWorld * Affine::translation(thumbCorner), Rect::of(thumb_.size()),
                controlPaint(state));
}

} // namespace engine
