#pragma once

// What the tiles on the table and those on a round's panel share.

#include "Games/Domino/rules/DMGeometry.h"
#include "scene/Node.h"

constexpr engine::Size DM_TILE_SIZE{domino::HALF, 2 * domino::HALF};
inline constexpr const char* DM_BLANK_TILE = "Games/Domino/game/image_domino_normal.png";

/// Shows the pips of one half, `y` above the tile's lower edge. A number that no tile has stays blank.
void addPips(engine::Node& tile, int pips, float y);
