/*
 * Draws the filled part of a bar, fitting a nine-slice into the filled width and cutting a plain
 * picture by the same share.
 */
#include "ui/LoadingBar.h"

namespace engine {

void LoadingBar::drawFilled(const Picture& bar, DrawList& list, const Affine& toWorld, Paint paint) const
{
    const Rect filled{0, 0, filledWidth(), size().height};
    if (bar.slice != Insets{})
        return bar.draw(list, toWorld, filled, paint);
    // At 25 percent, a 200-wide picture shows its left 50 across a quarter of the view.
    if (bar && !filled.isEmpty())
        list.addPicture(bar.texture, toWorld, filled,
                        {0, 0, bar.size().width * percent_ / FULL, bar.size().height}, paint);
}

void LoadingBar::draw(DrawList& list, const DrawState& state)
{
    drawFilled(picture(), list, state.toWorld, {tint(state)});
}

} // namespace engine
