/*
 * Lays the tiles of "All Five" on two lines that cross at the spinner. placeFor measures from the
 * tile that now lies at the named end, and lay stores the result, so the stored centres are the
 * base for the tiles that follow. openEnds reads the same two lines, whose first and last tiles
 * are the ends.
 */
#include "Games/Domino/rules/DMCross.h"

namespace domino {
namespace {

Placement placeInRow(const LaidTile& last, float sign, const DM_CARD_INFO& tile)
{
    return {last.placement.centre + Point{sign * stepBetween(last.tile, tile), 0}, rotationInRow(tile.side)};
}

// The head looks outwards when `side` is the end's own code: a leading 6-4 with side FRONT leaves
// 6 open at the front and 4 at the back.
OpenEnd openEndAt(int end, const DM_CARD_INFO& tile)
{
    return {end, tile.id, tile.side == end ? tile.headNum : tile.tailNum};
}

} // namespace

Placement Cross::placeFor(const DM_CARD_INFO& tile) const
{
    if (rowLine_.empty())
        return {.rotation = tile.isDouble() ? HEAD_UP : rotationInRow(tile.side)};
    if (tile.deskSort == FRONT)
        return placeInRow(rowLine_.front(), -1, tile);
    if (tile.deskSort == BACK)
        return placeInRow(rowLine_.back(), 1, tile);
    if (tile.deskSort == TOP && !columnLine_.empty())
        return placeInColumn(columnLine_.front(), 1, tile);
    if (tile.deskSort == BOTTOM && !columnLine_.empty())
        return placeInColumn(columnLine_.back(), -1, tile);
    return {};
}

Placement Cross::placeInColumn(const LaidTile& last, float sign, const DM_CARD_INFO& tile) const
{
    // The spinner stands in the row, so it lies along the column, unlike the column's other doubles.
    const float step = last.tile.id == spinnerId_ ? END_TO_END : stepBetween(last.tile, tile);
    // With the spinner at (0, 0), a single on top stands at (0, 136), a double after it at (0,
    // 238) and the next single at (0, 340).
    const Point centre = last.placement.centre + Point{0, sign * step};
    if (tile.isDouble() && !last.tile.isDouble())
        return {centre, HEAD_RIGHT};
    return {centre, tile.side == BOTTOM ? HEAD_DOWN : HEAD_UP};
}

Placement Cross::lay(const DM_CARD_INFO& tile)
{
    // The placement must be found before the tile is inserted, or the tile would be measured from
    // itself.
    const LaidTile laid{tile, placeFor(tile)};
    if (rowLine_.empty() || tile.deskSort == FRONT || tile.deskSort == BACK) {
        rowLine_.insert(tile.deskSort == BACK ? rowLine_.end() : rowLine_.begin(), laid);
        // An empty column means that no spinner lies yet; once it is filled, later doubles in the
        // row are ordinary tiles.
        if (tile.isDouble() && columnLine_.empty()) {
            spinnerId_ = tile.id;
            columnLine_.push_back(laid);
        }
    } else if (!columnLine_.empty() && (tile.deskSort == TOP || tile.deskSort == BOTTOM)) {
        columnLine_.insert(tile.deskSort == TOP ? columnLine_.begin() : columnLine_.end(), laid);
    }
    return laid.placement;
}

std::vector<OpenEnd> Cross::openEnds() const
{
    if (rowLine_.empty())
        return {};
    std::vector ends{openEndAt(FRONT, rowLine_.front().tile), openEndAt(BACK, rowLine_.back().tile)};
    if (!columnLine_.empty())
        ends.insert(ends.end(),
                    {openEndAt(TOP, columnLine_.front().tile), openEndAt(BOTTOM, columnLine_.back().tile)});
    return ends;
}

} // namespace domino
