/*
 * Keeps the nodes on the desk and the two lists that point to them in step: put() enters a node in
 * a list only once the desk has it, and removeAll() takes nodes off before emptying the list.
 * Derived desks supply the open ends and placements.
 */
#include "Games/Domino/table/DMDesk.h"

#include "Games/Domino/table/DMTableLayout.h"

namespace {

/// Adds `node` to `desk` at a placement and enters it in `list`.
template <class T>
T* put(Node& desk, T* node, const domino::Placement& placement, std::vector<T*>& list)
{
    if (desk.addChild(node)) {
        node->setPosition({placement.centre.x, placement.centre.y}).setRotation(placement.rotation);
        list.push_back(node);
    }
    return node;
}

template <class T>
void removeAll(std::vector<T*>& nodes)
{
    for (T* node : nodes)
        node->removeFromParent();
    nodes.clear();
}

} // namespace

void DMDesk::showMarkers(const DM_CARD_INFO& tile)
{
    removeAll(markers_);
    // A tile that fits two open ends gets two markers, each turned and placed as the tile itself
    // would lie there.
    for (const domino::OpenEnd& end : domino::fittingEnds(tile, openEnds()))
        put(*this, DMCardAuto::createWithInfo(tile.id, end.deskSort),
            placeFor(domino::laidAgainst(tile, end)), markers_);
    onMarkersChanged();
}

void DMDesk::clearCardAuto()
{
    removeAll(markers_);
    onMarkersChanged();
}

void DMDesk::clear()
{
    removeAll(tiles_);
    forgetTiles();
    // Comes last because it calls onMarkersChanged(), where a desk may measure its children; by
    // then the tiles are gone.
    clearCardAuto();
}

DMCardItem* DMDesk::addTile(const DM_CARD_INFO& tile, const domino::Placement& placement)
{
    return put(*this, DMCardItem::createWithInfo(DMCardItem::ON_DESK, tile, 0, 1), placement, tiles_);
}

void DMDesk::setView(const domino::DeskView& view)
{
    setScale(view.scale).setPosition(visibleCentre() + DM_DESK_OFFSET + Vec2{view.shift.x, view.shift.y});
}
