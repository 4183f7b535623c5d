#pragma once

#include "scene/Node.h"
#include "scene/Screen.h"

/// The width for which the hall's layouts are drawn.
inline constexpr float HALL_LAYOUT_WIDTH = 750;

/// Moves an item of a bar so that it keeps its share of a wider screen.
inline void spreadAcrossScreen(engine::Node& item)
{
    item.setX(item.position().x * engine::visibleSize().width / HALL_LAYOUT_WIDTH);
}
