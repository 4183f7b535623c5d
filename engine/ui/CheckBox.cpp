/*
 * Flips a flag on a tap, reports the new state to the change handler, and draws the mark over the
 * box while the flag is set.
 */
#include "ui/CheckBox.h"

namespace engine {

CheckBox& CheckBox::setPictures(const std::string& box, const std::string& mark)
{
    loadMainPicture(box_, box);
    mark_ = Picture::load(mark);
    return *this;
}

CheckBox& CheckBox::setSelected(bool selected)
{
    isSelected_ = selected;
    return *this;
}

CheckBox& CheckBox::onChange(std::function<void(bool)> handler)
{
    onChange_ = std::move(handler);
    return *this;
}

void CheckBox::onTap(Vec2)
{
    isSelected_ = !isSelected_;
    // The handler is called through a copy, so it may replace itself with `onChange` while it
    // runs.
    if (const auto handler = onChange_)
        handler(isSelected_);
}

void CheckBox::draw(DrawList& list, const DrawState& state)
{
    const Paint paint = controlPaint(state);
    box_.draw(list, state.toWorld, Rect::of(size()), paint);
    // The scaling below divides by the box's size. A 40-wide box shown 80 wide turns a 30-wide
    // mark into 60.
    if (!isSelected_ || !box_)
        return;
    // The mark is centred on the box and stretches with it.
    const Size mark{mark_.size().width * size().width / box_.size().width,
                    mark_.size().height * size().height / box_.size().height};
    mark_.draw(list, state.toWorld * Affine::translation(size().centre() - mark.centre()), Rect::of(mark),
               paint);
}

} // namespace engine
