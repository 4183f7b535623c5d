/*
 * Adds the picture of one half's pips, anchored at its lower left corner so that `y` is its lower
 * edge.
 */
#include "Games/Domino/table/DMTileFace.h"

#include "Games/Domino/rules/DMTileSet.h"
#include "scene/Sprite.h"

void addPips(engine::Node& tile, int pips, float y)
{
    // Zero is a real half too, but it needs no picture on the blank tile.
    if (pips < 1 || pips > domino::MAX_PIPS)
        return;
    tile.add<engine::Sprite>("Games/Domino/game/image_domino_number_" + std::to_string(pips) + ".png")
        .setSize({domino::HALF, domino::HALF})
        .setAnchor({0, 0})
        .setPosition({0, y});
}
