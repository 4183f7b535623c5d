#pragma once

#include "Games/Domino/table/DMCardItem.h"

#include <span>

/// The area of one seat's hand, with its tiles: face up at the own seat, on a rack at the others.
/// Its position is an offset from the screen's centre.
class DMHand : public NineSlice {
public:
    explicit DMHand(int seat);

    int seat() const { return seat_; }
    /// From left to right. Each has its tile's id as its tag.
    const std::vector<DMCardItem*>& tiles() const { return tiles_; }
    /// Null if the hand does not hold it.
    DMCardItem* findTile(int tileId) const;

    /// Replaces the tiles, and fans the new ones out from the left.
    void deal(int playerId, std::span<const DM_CARD_INFO> tiles);
    /// Makes room for tiles from the boneyard, and drops them in.
    void drawTiles(int playerId, std::span<const DM_CARD_INFO> tiles);
    /// Removes a tile and closes the gap. Gives the world point it leaves from, which for a tile that
    /// the hand does not hold is the hand's middle.
    Vec2 release(int tileId);
    void clear();

    /// Lifts a tile out of the row and frames it, after putting back the one lifted before.
    void raise(DMCardItem& tile);
    void lower();
    /// Null if no tile is lifted.
    DMCardItem* raised() const { return selectedTile_; }

private:
    void addTile(int playerId, const DM_CARD_INFO& tile, int zOrder);
    /// Where the tile at `index` rests in a hand of the present size.
    Vec2 placeOf(size_t index) const;
    /// Puts every tile at its place at once, ending any deal or draw.
    void refreshDmCardPosition();

    int seat_;
    std::vector<DMCardItem*> tiles_;
    DMCardItem* selectedTile_ = nullptr;
    Node* selectFrame_ = nullptr;
};
