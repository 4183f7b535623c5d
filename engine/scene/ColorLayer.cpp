/*
 * Fills the node's rectangle with its tint.
 */
#include "scene/ColorLayer.h"

#include "render/DrawList.h"
#include "scene/Screen.h"

namespace engine {

ColorLayer::ColorLayer(Color color)
{
    // An alpha of 128 moves into the opacity, leaving the colour itself opaque.
    setSize(visibleSize()).setColor(color.withAlpha(255)).setOpacity(color.a).setCascadesOpacity(false);
}

void ColorLayer::draw(DrawList& list, const DrawState& state)
{
    list.addFill(state.toWorld, Rect::of(size()), tint(state));
}

} // namespace engine
