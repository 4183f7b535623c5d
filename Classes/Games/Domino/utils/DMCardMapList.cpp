/*
 * Indexes the tile set's pips by tile id; until initMapData has run, a lookup finds nothing and
 * yields zeros.
 */
#include "Games/Domino/utils/DMCardMapList.h"

#include "Games/Domino/rules/DMTileSet.h"

void DMCardMapList::initMapData()
{
    tiles_.clear();
    for (const DM_CARD_INFO& tile : domino::tileSet())
        tiles_[tile.id] = {tile.id, tile.headNum, tile.tailNum};
}

DM_CARD_MAPLIST DMCardMapList::getByCardIdData(int id) const
{
    const auto found = tiles_.find(id);
    return found == tiles_.end() ? DM_CARD_MAPLIST{} : found->second;
}
