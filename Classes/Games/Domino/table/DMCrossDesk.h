#pragma once

#include "Games/Domino/DMGameTypes.h"
#include "Games/Domino/rules/DMCross.h"
#include "Games/Domino/table/DMDesk.h"

/// The desk of "All Five". It keeps its place and scale while the cross and its markers fit between the
/// seats and hands; beyond that it gives way, and shrinks, no more than it must.
class DMCrossDesk : public DMDesk {
public:
    explicit DMCrossDesk(DMGAME_NUM num);

    std::vector<domino::OpenEnd> openEnds() const override { return cross_.openEnds(); }
    void lay(const DM_CARD_INFO& tile, Vec2 /*origin*/) override { createAllFiveDeskDominoCard(tile); }

private:
    domino::Placement placeFor(const DM_CARD_INFO& tile) const override { return cross_.placeFor(tile); }
    void forgetTiles() override { cross_ = {}; }
    void onMarkersChanged() override { fitToRoom(); }
    void createAllFiveDeskDominoCard(const DM_CARD_INFO& tile);
    void fitToRoom();

    domino::Cross cross_;
    domino::Box room_;
};
