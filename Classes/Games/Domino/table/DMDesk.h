#pragma once

#include "Games/Domino/rules/DMGeometry.h"
#include "Games/Domino/rules/DMOpenEnds.h"
#include "Games/Domino/table/DMCardAuto.h"
#include "Games/Domino/table/DMCardItem.h"

/// The middle of the table, with the played tiles and the drop markers. Each mode has its own kind,
/// which asks the rules where tiles go.
class DMDesk : public Node {
public:
    /// None before the round's first tile.
    virtual std::vector<domino::OpenEnd> openEnds() const = 0;
    /// In the order of play.
    const std::vector<DMCardItem*>& tiles() const { return tiles_; }
    const std::vector<DMCardAuto*>& markers() const { return markers_; }

    /// Lays a tile that has left a hand at the world point `origin`.
    virtual void lay(const DM_CARD_INFO& tile, Vec2 origin) = 0;
    /// Marks each place where the tile could go, instead of those marked before.
    void showMarkers(const DM_CARD_INFO& tile);
    void clearCardAuto();
    /// Removes every tile and marker, for a new round.
    void clear();

protected:
    virtual domino::Placement placeFor(const DM_CARD_INFO& tile) const = 0;
    virtual void forgetTiles() = 0;
    virtual void onMarkersChanged() {}

    /// Null if the tile cannot be shown.
    DMCardItem* addTile(const DM_CARD_INFO& tile, const domino::Placement& placement);
    void setView(const domino::DeskView& view);

private:
    std::vector<DMCardItem*> tiles_;
    std::vector<DMCardAuto*> markers_;
};
