#include "Games/Domino/rules/DMCross.h"

namespace domino {
namespace {

Placement placeInRow(const LaidTile& last, float sign, const DM_CARD_INFO& tile)
{
    return {last.placement.centre + Point{sign * stepBetween(last.tile, tile), 0}, rotationInRow(tile.side)};
}

OpenEnd openEndAt(int end, const DM_CARD_INFO& tile)
{
    return {end, tile.id, tile.side == end ? tile.headNum : tile.tailNum};
}

} // namespace

Placement Cross::placeFor(const DM_CARD_INFO& tile) const
{
    if (row_.empty())
        return {.rotation = tile.isDouble() ? HEAD_UP : rotationInRow(tile.side)};
    if (tile.deskSort == FRONT)
        return placeInRow(row_.front(), -1, tile);
    if (tile.deskSort == BACK)
        return placeInRow(row_.back(), 1, tile);
    if (tile.deskSort == TOP && !column_.empty())
        return placeInColumn(column_.front(), 1, tile);
    if (tile.deskSort == BOTTOM && !column_.empty())
        return placeInColumn(column_.back(), -1, tile);
    return {};
}

Placement Cross::placeInColumn(const LaidTile& last, float sign, const DM_CARD_INFO& tile) const
{
    // The spinner stands in the row, so it lies along the column, unlike the column's other doubles.
    const float step = last.tile.id == spinnerId_ ? END_TO_END : stepBetween(last.tile, tile);
    const Point centre = last.placement.centre + Point{0, sign * step};
    if (tile.isDouble() && !last.tile.isDouble())
        return {centre, HEAD_RIGHT};
    return {centre, tile.side == BOTTOM ? HEAD_DOWN : HEAD_UP};
}

Placement Cross::lay(const DM_CARD_INFO& tile)
{
    const LaidTile laid{tile, placeFor(tile)};
    if (row_.empty() || tile.deskSort == FRONT || tile.deskSort == BACK) {
        row_.insert(tile.deskSort == BACK ? row_.end() : row_.begin(), laid);
        if (tile.isDouble() && column_.empty()) {
            spinnerId_ = tile.id;
            column_.push_back(laid);
        }
    } else if (!column_.empty() && (tile.deskSort == TOP || tile.deskSort == BOTTOM)) {
        column_.insert(tile.deskSort == TOP ? column_.begin() : column_.end(), laid);
    }
    return laid.placement;
}

std::vector<OpenEnd> Cross::openEnds() const
{
    if (row_.empty())
        return {};
    std::vector ends{openEndAt(FRONT, row_.front().tile), openEndAt(BACK, row_.back().tile)};
    if (!column_.empty())
        ends.insert(ends.end(),
                    {openEndAt(TOP, column_.front().tile), openEndAt(BOTTOM, column_.back().tile)});
    return ends;
}

} // namespace domino
