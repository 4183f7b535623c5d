#pragma once

#include "Games/Domino/rules/DMGeometry.h"
#include "Games/Domino/rules/DMOpenEnds.h"

#include <deque>
#include <vector>

namespace domino {

/// The tiles of a round of "All Five": a row through the first tile, and a column through the row's
/// first double, the spinner.
class Cross {
public:
    /// Where the tile would go if it were laid now.
    Placement placeFor(const DM_CARD_INFO& tile) const;
    /// Lays the tile. One that names no open end joins neither the row nor the column.
    Placement lay(const DM_CARD_INFO& tile);

    /// The left and right ends, then, once the spinner lies, the top and bottom ends.
    std::vector<OpenEnd> openEnds() const;
    /// From left to right.
    const std::deque<LaidTile>& row() const { return rowLine_; }
    /// From top to bottom; the spinner belongs to the row and to the column.
    const std::deque<LaidTile>& column() const { return columnLine_; }
    /// 0 until the spinner lies.
    int spinnerId() const { return spinnerId_; }

private:
    Placement placeInColumn(const LaidTile& last, float sign, const DM_CARD_INFO& tile) const;

    std::deque<LaidTile> rowLine_;
    std::deque<LaidTile> columnLine_;
    int spinnerId_ = 0;
};

} // namespace domino
