/*
 * Builds one small tile face: it looks up the two pip counts of an id and draws them on a blank
 * tile, the head's pips 72 above the tail's.
 */
#include "Games/Domino/scenes/DMResultCardItem.h"

#include "Games/Domino/table/DMTileFace.h"
#include "Games/Domino/utils/DMCardMapList.h"

namespace {

constexpr float HEAD_Y = 72;

} // namespace

DMResultCardItem* DMResultCardItem::createWithInfo(int cardId)
{
    return build<DMResultCardItem>(&DMResultCardItem::initWithInfo, cardId);
}

bool DMResultCardItem::initWithInfo(int cardId)
{
    if (!setFile(DM_BLANK_TILE))
        return false;

    const DM_CARD_MAPLIST pips = DMCardMapList::getInstance()->getByCardIdData(cardId);
    setSize(DM_TILE_SIZE);
    addPips(*this, pips.head, HEAD_Y);
    addPips(*this, pips.tail, 0);
    return true;
}
