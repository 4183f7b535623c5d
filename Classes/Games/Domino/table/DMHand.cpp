/*
 * Keeps one seat's tiles in a row, with `tiles_` holding their order and the child nodes showing
 * them. A change brings `tiles_` up to date first and asks `placeOf` for the places afterwards,
 * because the spacing depends on how many tiles the hand holds. Dealing and drawing animate
 * towards those places, while `refreshDmCardPosition` sets them at once. A raised tile is lowered
 * before it leaves the hand, so that `selectedTile_` and `selectFrame_` do not outlive their
 * nodes.
 */
#include "Games/Domino/table/DMHand.h"

#include "Games/Domino/rules/DMHandSpacing.h"
#include "Games/Domino/table/DMTableLayout.h"
#include "core/services/SoundManager.h"

#include <utility>

namespace {

// Measures along the row; `maxGap` is a limit handed to `getHandView`, not the gap that each hand
// gets.
struct Slots {
    int width;
    int maxGap;
    /// How much further right the tiles lie just after a deal.
    float dealIndent;
};
constexpr Slots OWN_SLOTS{85, 12, 10};
constexpr Slots OTHER_SLOTS{44, 2, 0};

constexpr Rect RACK_CENTRE{20, 20, 20, 17};
constexpr float TILE_Y = 3;
constexpr float RAISE = 30;
constexpr float FRAME_SCALE = 0.9F;
constexpr float DEAL_SECONDS = 0.4F;
constexpr int DRAWN_Z = 100;

Slots slotsOf(int seat)
{
    return seat == DM_OWN_SEAT ? OWN_SLOTS : OTHER_SLOTS;
}

/// The further right a drawn tile goes, the higher it starts and the longer it falls.
void dropIn(Node& tile, size_t index)
{
    // With seven tiles held, the first drawn one has index 7: it starts at 200 + 350 = 550 and
    // falls for 0.1 + 0.56 = 0.66 seconds.
    const float height = 200 + 50 * static_cast<float>(index);
    const float seconds = 0.1F + 0.08F * static_cast<float>(index);
    // Read before the tile is moved up, so the caller must have put it at its resting place
    // already.
    const Vec2 place = tile.position();
    tile.setY(height).setScale(0);
    tile.runAction(act::parallel(act::moveTo(seconds, place, act::Ease::SineIn), act::scaleTo(seconds, 1)));
    SoundManager::getInstance()->playEffect(SoundManager::EffectName::FILL_CARD);
}

} // namespace

DMHand::DMHand(int seat) : seat_(seat)
{
    if (seat != DM_OWN_SEAT)
        setSlicedFile("Games/Domino/game/domino_bg_select_0.png", RACK_CENTRE);
    if (seat == DM_RIGHT_SEAT || seat == DM_LEFT_SEAT)
        setRotation(90);
    // `at` throws for a seat that the tables lack.
    setSize(DM_HAND_AREA_SIZES.at(seat))
        .setAnchor({0, 0.5F})
        .setPosition(DM_HAND_OFFSETS.at(seat) + notchShift(seat));
}

DMCardItem* DMHand::findTile(int tileId) const
{
    const auto found = std::ranges::find(tiles_, tileId, &Node::tag);
    return found == tiles_.end() ? nullptr : *found;
}

void DMHand::deal(int playerId, std::span<const DM_CARD_INFO> tiles)
{
    clear();
    for (const DM_CARD_INFO& tile : tiles)
        addTile(playerId, tile, static_cast<int>(tiles_.size()));

    // Placing waits until all tiles are added, since `placeOf` counts them. The indent stays after
    // the deal, until the next refresh of the row.
    const Vec2 indent{slotsOf(seat_).dealIndent, 0};
    for (size_t index = 0; index < tiles_.size(); ++index)
        tiles_[index]
            ->setPosition(placeOf(0) + indent)
            .runAction(act::moveTo(DEAL_SECONDS, placeOf(index) + indent));
}

void DMHand::drawTiles(int playerId, std::span<const DM_CARD_INFO> tiles)
{
    // Earlier draws join the row's order, so that overlapping tiles still cover one another from the right.
    const size_t countBeforeFill = tiles_.size();
    for (size_t index = 0; index < countBeforeFill; ++index)
        tiles_[index]->setZOrder(static_cast<int>(index));
    // Drawn tiles lie above the whole row: three of them get the orders 100, 101 and 102.
    for (const DM_CARD_INFO& tile : tiles)
        addTile(playerId, tile, DRAWN_Z + static_cast<int>(tiles_.size() - countBeforeFill));

    // Ends running moves and gives the new tiles the places that `dropIn` takes as its targets.
    refreshDmCardPosition();
    for (size_t index = countBeforeFill; index < tiles_.size(); ++index)
        dropIn(*tiles_[index], index);
}

Vec2 DMHand::release(int tileId)
{
    DMCardItem* tile = findTile(tileId);
    if (!tile)
        return worldBounds().centre();

    // Taken before the tile is lowered, so that a raised one leaves from where it is seen.
    const Vec2 origin = tile->worldBounds().centre();
    if (tile == selectedTile_)
        lower();
    std::erase(tiles_, tile);
    tile->removeFromParent();
    refreshDmCardPosition();
    return origin;
}

void DMHand::clear()
{
    lower();
    tiles_.clear();
    removeAllChildren();
}

void DMHand::raise(DMCardItem& tile)
{
    lower();
    // A deal or draw still under way would go on moving the tile after the lift, so the whole row
    // is settled first.
    if (tile.isRunningActions())
        refreshDmCardPosition();
    selectedTile_ = &tile;
    tile.setY(TILE_Y + RAISE);
    selectFrame_ = &tile.add<Sprite>("Games/Domino/game/domino_bg_select.png");
    selectFrame_->setPosition(tile.size().centre()).setScale(FRAME_SCALE);
}

void DMHand::lower()
{
    if (!selectedTile_)
        return;
    std::exchange(selectFrame_, nullptr)->removeFromParent();
    std::exchange(selectedTile_, nullptr)->setY(TILE_Y);
}

void DMHand::addTile(int playerId, const DM_CARD_INFO& tile, int zOrder)
{
    DMCardItem* item = addChild(DMCardItem::createWithInfo(seat_, tile, playerId, 0), zOrder);
    // A tile that could not be made is left out of `tiles_`, so it leaves no hole in the row.
    if (!item)
        return;
    item->setAnchor({0, 0}).setTag(tile.id);
    tiles_.push_back(item);
}

Vec2 DMHand::placeOf(size_t index) const
{
    const Slots slots = slotsOf(seat_);
    const auto [gap, start] = domino::getHandView(slots.width, static_cast<int>(tiles_.size()), slots.maxGap,
                                                  seat_, static_cast<int>(size().width));
    return {start + (gap + static_cast<float>(slots.width)) * static_cast<float>(index), TILE_Y};
}

void DMHand::refreshDmCardPosition()
{
    for (size_t index = 0; index < tiles_.size(); ++index) {
        DMCardItem& tile = *tiles_[index];
        tile.stopAllActions();
        // The scale is reset too, because a drawn tile may be stopped while it is still growing.
        tile.setScale(1).setPosition(placeOf(index) + Vec2{0, &tile == selectedTile_ ? RAISE : 0});
    }
}
