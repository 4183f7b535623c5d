/*
 * Lays each tile where the line puts it, refits the view and lets the tile fly there from
 * `origin`.
 */
#include "Games/Domino/table/DMLineDesk.h"

namespace {

constexpr float FLIGHT_SECONDS = 0.4F;
constexpr float TURN_SECONDS = 0.2F;

} // namespace

DMLineDesk::DMLineDesk()
{
    setRotation(90);
    setView(line_.view());
}

void DMLineDesk::createDrewGameDeskDominoCard(const DM_CARD_INFO& tile, Vec2 origin)
{
    DMCardItem* item = addTile(tile, line_.lay(tile));
    setView(line_.view());
    if (!item)
        return;

    // The targets are the resting place, so they are read before the item moves to its start.
    item->runAction(act::parallel(act::moveTo(FLIGHT_SECONDS, item->position(), act::Ease::SineOut),
                                  act::rotateTo(TURN_SECONDS, item->rotation())));
    item->setPosition(toLocal(origin)).setRotation(0);
}
