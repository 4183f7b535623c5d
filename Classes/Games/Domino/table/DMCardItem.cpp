/*
 * Builds a tile as a button, face down or with pips and a gray mask, depending on where it lies.
 * Hand tiles post their id when tapped; desk tiles get no tap handler.
 */
#include "Games/Domino/table/DMCardItem.h"

#include "Games/Domino/table/DMTableLayout.h"
#include "Games/Domino/table/DMTileFace.h"
#include "core/NotificationNames.h"

namespace {

constexpr const char* TILE_BACK = "Games/Domino/game/image_domino_back.png";
constexpr Rect MASK_CENTRE{27, 27, 34, 34};

} // namespace

DMCardItem* DMCardItem::createWithInfo(int place, DM_CARD_INFO info, int /*owner*/, int faceUp)
{
    return build<DMCardItem>(&DMCardItem::initWithInfo, place, info, faceUp);
}

bool DMCardItem::initWithInfo(int place, DM_CARD_INFO info, int faceUp)
{
    setTouchEnabled(false);
    // A face-down tile stops here: it has no mask, no tap handler, and its cardInfo_ stays unset.
    if (place != DM_OWN_SEAT && faceUp != 1)
        return setPictures(TILE_BACK, TILE_BACK, TILE_BACK);
    if (!setPictures(DM_BLANK_TILE, DM_BLANK_TILE, DM_BLANK_TILE))
        return false;

    cardInfo_ = info;
    setSize(DM_TILE_SIZE);
    addPips(*this, info.headNum, domino::HALF);
    addPips(*this, info.tailNum, 0);
    mask_ = &add<NineSlice>("Games/Domino/game/maskBg.png", MASK_CENTRE);
    mask_->setSize(DM_TILE_SIZE).setAnchor({0, 0}).setVisible(place != ON_DESK);
    if (place != ON_DESK)
        onClick([id = info.id] {
            postNotification(notifications::DM_CARD_CHOOSE, Value::dictionary({{"cardId", id}}));
        });
    return true;
}

void DMCardItem::showMask(bool shown)
{
    if (mask_)
        mask_->setVisible(shown);
}
