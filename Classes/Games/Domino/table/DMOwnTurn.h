#pragma once

#include "Games/Domino/table/DMDesk.h"
#include "Games/Domino/table/DMHand.h"

/// The own player's choice of a tile and an end, in both modes. It offers what fits and sends what is
/// chosen; a tile leaves the hand only when the server reports the play.
class DMOwnTurn {
public:
    DMOwnTurn(DMHand& hand, DMDesk& desk) : hand_(hand), desk_(desk) {}

    /// Offers the highest double, or every tile if there is none; a tap plays it at once.
    void offerHighestDouble();
    /// Offers every tile; a tap plays it at once.
    void offerAnyLead();
    /// Offers the tiles that fit an open end; a tap marks where it could go.
    void offerFitting();
    /// Makes every tile gray and untouchable.
    void withdrawOffer();
    /// Puts the chosen tile back and removes its markers.
    void clearChoice();

    void onChooseDmCard(int cardId);
    void onChooseDmCardAuto(int cardId, int deskSort) const;

private:
    void offer(const std::function<bool(const DM_CARD_INFO&)>& isPlayable);
    void choose(DMCardItem& tile);
    static void sendDominoPlay(int cardId, int endTileId, int deskSort);

    DMHand& hand_;
    DMDesk& desk_;
    /// Whether the next tap leads the round.
    bool leadPending_ = false;
};
