#pragma once

#include "Games/Domino/rules/DMGeometry.h"
#include "Games/Domino/rules/DMOpenEnds.h"

#include <deque>
#include <vector>

namespace domino {

/// The desk's scale for a line of so many units, a single counting two and a double one.
float getScaleY(int units, float visibleHeight);

/// The tiles of a round of "Drew Game". The line grows along x, its front end towards the left, and is
/// shown ever smaller; once it would become too small, each end winds back and forth instead, the front
/// end upwards and the back end downwards.
///
/// How a tile is placed, rule by rule. Units: a single counts 2, a double 1; HALF is 68.
///
/// - The first tile lies at (0, 0): a single along the row, a double across it.
/// - Straight line (`turning_` clear): the tile goes END_TO_END (136) beyond the end tile when both are
///   singles, else 102 (a double lies across the row), and turns by `rotationInRow`. After each play
///   `setDeskNodePositionAndScale` scales the desk for the whole line and shifts it by the units that
///   the front has more than the back, so the line stays centred. The play that needs a scale below
///   SMALLEST_SCALE sets `turning_`; from then on the scale and that shift stay as they were.
/// - Turning, each end on its own, in four stages (`End::stage`), mirrored at the back (y and x reversed):
///   - STEP_ASIDE: the tile stands upright beyond the end, HALF / 2 further along and END_TO_SIDE off the
///     row (straight off it, END_TO_END, when the end tile is a double). The end's `turns` goes up, which
///     reverses its `heading`.
///   - TURN_BACK: the corner tile lies across the upright one, pointing along the new row.
///   - LEAVE_CORNER: the first tile of the new row, a tile's length from the corner tile. The units of
///     the row are counted from here.
///   - RUN: the row goes on like the straight line. After each tile, once two more units than the row
///     holds would need a scale below SMALLEST_SCALE, the row is full (`drewGameLeftCardIsNextChange`)
///     and the next tile at that end steps aside again, the other way.
///   After each play while turning, `setDeskNodeChangeXDirection` shifts the desk by a tile's width for
///   each turn that one end has more than the other.
///
/// A line that turns, on a screen 1334 points high. The first tile 6-5 lies at (0, 0); four singles follow
/// at the front, at x = -136 to -544, and five at the back, at 136 to 680. That last play makes 20 units,
/// which would need a scale of 0.49: the line is turning, at the scale of 18 units, 0.54. The next singles
/// at the front, whose end is the single at (-544, 0):
///
///     11  STEP_ASIDE    (-578, 102)  upright        turns 1: the front now heads right
///     12  TURN_BACK     (-544, 204)  across, head right
///     13  LEAVE_CORNER  (-408, 204)                 the row counts 2 units
///     14  RUN           (-272, 204)  ... and so on to tile 21 at (680, 204), when the row holds 18 units
///     22  STEP_ASIDE    (714, 306)   upright        turns 2: the front heads left again
class Line {
public:
    /// The screen's height decides where the line turns, and nothing else.
    explicit Line(float visibleHeight = 1334) : visibleHeight_(visibleHeight) {}

    /// Where the tile would go if it were laid now.
    Placement placeFor(const DM_CARD_INFO& tile) const;
    /// Lays the tile. One that names no end, or leads with no direction, does not join the line.
    Placement lay(const DM_CARD_INFO& tile);

    /// The front end and the back end; none before the first tile.
    std::vector<OpenEnd> openEnds() const;
    /// From the front end to the back end.
    const std::deque<LaidTile>& tiles() const { return deskLine_; }
    /// The units of the whole line.
    int getCardWidCountY() const;
    /// The view that keeps the line centred, for a desk turned so that the front end points up.
    DeskView view() const { return view_; }

private:
    /// What the next tile at an end does once the line is turning.
    enum class Stage { STEP_ASIDE, TURN_BACK, LEAVE_CORNER, RUN };

    struct End {
        /// +1 at the front and -1 at the back, whose moves are the front's, reversed.
        float sign;
        Stage stage = Stage::STEP_ASIDE;
        int turns = 0;
        int units = 0;
        int unitsSinceCorner = 0;

        /// The direction along x in which this end grows.
        float heading() const { return turns % 2 == 1 ? sign : -sign; }
    };

    Placement placeAt(const End& end, const LaidTile& last, const DM_CARD_INFO& tile) const;
    void advance(End& end, const DM_CARD_INFO& tile);
    bool drewGameLeftCardIsNextChange(const End& end) const;
    void setDeskNodePositionAndScale();
    void setDeskNodeChangeXDirection();

    float visibleHeight_;
    std::deque<LaidTile> deskLine_;
    End front_{.sign = 1};
    End back_{.sign = -1};
    bool turning_ = false;
    float turnScale_ = 0;
    DeskView view_;
};

} // namespace domino
