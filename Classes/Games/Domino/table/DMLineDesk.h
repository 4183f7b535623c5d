#pragma once

#include "Games/Domino/rules/DMLine.h"
#include "Games/Domino/table/DMDesk.h"

/// The desk of "Drew Game": the line runs down the screen from its front end, and tiles fly to it.
class DMLineDesk : public DMDesk {
public:
    DMLineDesk();

    std::vector<domino::OpenEnd> openEnds() const override { return line_.openEnds(); }
    void lay(const DM_CARD_INFO& tile, Vec2 origin) override { createDrewGameDeskDominoCard(tile, origin); }

private:
    domino::Placement placeFor(const DM_CARD_INFO& tile) const override { return line_.placeFor(tile); }
    void forgetTiles() override { line_ = domino::Line(visibleSize().height); }
    void createDrewGameDeskDominoCard(const DM_CARD_INFO& tile, Vec2 origin);

    domino::Line line_{visibleSize().height};
};
