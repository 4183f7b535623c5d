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
