/*
 * Builds a marker button that carries a tile's id and the open end it stands for, and posts both
 * when tapped. DMDesk creates and removes these markers; DMGameLayer hears the post and passes it
 * on to the own turn.
 */
#include "Games/Domino/table/DMCardAuto.h"

#include "core/NotificationNames.h"

namespace {

constexpr const char* PICTURE = "Games/Domino/game/image_domino_mask.png";
constexpr Size SIZE{72, 144};
constexpr float SCALE = 0.944F;
/// A fingertip on a desk at half its size.
constexpr Size TOUCH_SIZE{186, 186};

} // namespace

DMCardAuto* DMCardAuto::createWithInfo(int cardId, int deskSort)
{
    return build<DMCardAuto>(&DMCardAuto::initWithInfo, cardId, deskSort);
}

bool DMCardAuto::initWithInfo(int cardId, int deskSort)
{
    if (!setPictures(PICTURE, PICTURE, PICTURE))
        return false;

    cardId_ = cardId;
    deskSort_ = deskSort;
    setSize(SIZE).setScale(SCALE);
    // Larger than the picture, which at 0.944 measures about 68 by 136.
    setTouchSize(TOUCH_SIZE);
    withPressZoom().onClick([this] {
        postNotification(notifications::DM_CARD_AUTO,
                         Value::dictionary({{"desksort", deskSort_}, {"cardId", cardId_}}));
    });
    return true;
}
