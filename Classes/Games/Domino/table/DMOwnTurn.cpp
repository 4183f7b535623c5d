/*
 * Turns taps on the own hand into plays. Each offer sets which tiles can be tapped, and
 * `leadPending_` decides whether a tap sends a play at once or only raises the tile and shows its
 * markers. In the second case the play goes out through `onChooseDmCardAuto`, once an end is
 * settled.
 */
#include "Games/Domino/table/DMOwnTurn.h"

#include "Games/Domino/rules/DMTileSet.h"
#include "Games/Domino/utils/DMWSController.h"
#include "core/services/SoundManager.h"

#include <utility>

void DMOwnTurn::offerHighestDouble()
{
    std::vector<DM_CARD_INFO> held;
    for (const DMCardItem* tile : hand_.tiles())
        held.push_back(tile->getCardInfo());
    const auto highest = domino::highestDouble(held);
    offer([&highest](const DM_CARD_INFO& tile) { return !highest || tile.id == highest->id; });
    // Must follow `offer`, which resets the flag.
    leadPending_ = true;
}

void DMOwnTurn::offerAnyLead()
{
    offer([](const DM_CARD_INFO&) { return true; });
    leadPending_ = true;
}

void DMOwnTurn::offerFitting()
{
    const auto ends = desk_.openEnds();
    // With no open end there is nothing to fit, so the present offer and `leadPending_` stay as
    // they are.
    if (!ends.empty())
        offer([&ends](const DM_CARD_INFO& tile) { return !domino::fittingEnds(tile, ends).empty(); });
}

void DMOwnTurn::withdrawOffer()
{
    offer([](const DM_CARD_INFO&) { return false; });
}

void DMOwnTurn::offer(const std::function<bool(const DM_CARD_INFO&)>& isPlayable)
{
    leadPending_ = false;
    for (DMCardItem* tile : hand_.tiles()) {
        const bool playable = isPlayable(tile->getCardInfo());
        tile->setTouchEnabled(playable);
        if (playable)
            tile->setDMCardItemHight();
        else
            tile->setDmCardItemGray();
    }
}

void DMOwnTurn::clearChoice()
{
    hand_.lower();
    desk_.clearCardAuto();
}

void DMOwnTurn::onChooseDmCard(int cardId)
{
    DMCardItem* tile = hand_.findTile(cardId);
    if (!tile)
        return;

    // The tap uses up the flag, so a second tap cannot send the lead again from here.
    if (std::exchange(leadPending_, false)) {
        hand_.raise(*tile);
        sendDominoPlay(cardId, 0, domino::FRONT);
    } else if (tile != hand_.raised()) {
        choose(*tile);
    } else if (desk_.markers().size() == 1) {
        // A second tap on the raised tile plays it if there is just one place to go; with two or
        // more the tap does nothing.
        onChooseDmCardAuto(cardId, desk_.markers().front()->deskSort());
    }
}

void DMOwnTurn::choose(DMCardItem& tile)
{
    if (desk_.openEnds().empty())
        return;
    SoundManager::getInstance()->playEffect(SoundManager::EffectName::SELECT);
    hand_.raise(tile);
    desk_.showMarkers(tile.getCardInfo());
}

void DMOwnTurn::onChooseDmCardAuto(int cardId, int deskSort) const
{
    const auto ends = desk_.openEnds();
    const auto end = std::ranges::find(ends, deskSort, &domino::OpenEnd::deskSort);
    // The play names the tile at the chosen end, or 0 if no open end has this `deskSort`.
    sendDominoPlay(cardId, end == ends.end() ? 0 : end->tileId, deskSort);
}

void DMOwnTurn::sendDominoPlay(int cardId, int endTileId, int deskSort)
{
    DMWSController::getInstance()->DmGameOperate(cardId, endTileId, deskSort);
}
