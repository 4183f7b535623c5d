/*
 * Lays the tiles of "Drew Game" and keeps the view of the desk up to date. lay finds the place
 * from the end tile and the state of that end, inserts the tile, moves the end's state on with
 * advance, and last refreshes the view from the new counts. The two ends share one set of rules
 * through `sign`, while `turning_` switches the whole line from scaling to winding.
 */
#include "Games/Domino/rules/DMLine.h"

#include <algorithm>

namespace domino {
namespace {

constexpr double SHARE_OF_SCREEN = 0.6;
constexpr int SPARE_UNITS = 4;
constexpr int CORNER_UNITS = 2;
constexpr float LARGEST_SCALE = 1.6F;
constexpr float SMALLEST_SCALE = 0.5F;

int unitsOf(const DM_CARD_INFO& tile)
{
    return tile.isDouble() ? 1 : 2;
}

bool isLineEnd(int code)
{
    return code == FRONT || code == BACK;
}

/// After an odd number of turns the way to the front end leads to the right.
float rotationAfterTurns(int side, int turns)
{
    if (!isLineEnd(side) || turns % 2 == 0)
        return rotationInRow(side);
    return side == FRONT ? HEAD_RIGHT : HEAD_LEFT;
}

} // namespace

// At a height of 1334 about 11.77 units fit at full size: 3 units give 1.68, cut to 1.6, while 19
// give 0.51 and 20 give 0.49.
float getScaleY(int units, float visibleHeight)
{
    const auto unitsOnScreen = static_cast<float>(visibleHeight * SHARE_OF_SCREEN / HALF);
    return std::min(LARGEST_SCALE, unitsOnScreen / static_cast<float>(units + SPARE_UNITS));
}

Placement Line::placeFor(const DM_CARD_INFO& tile) const
{
    if (deskLine_.empty())
        return {.rotation = tile.isDouble() ? HEAD_UP : rotationInRow(tile.side)};
    if (tile.deskSort == FRONT)
        return placeAt(front_, deskLine_.front(), tile);
    if (tile.deskSort == BACK)
        return placeAt(back_, deskLine_.back(), tile);
    return {};
}

Placement Line::placeAt(const End& end, const LaidTile& last, const DM_CARD_INFO& tile) const
{
    const Point from = last.placement.centre;
    const float ahead = end.heading();
    const float rotation = rotationAfterTurns(tile.side, end.turns);
    if (!turning_)
        return {from + Point{ahead * stepBetween(last.tile, tile), 0}, rotation};

    // END_TO_SIDE is half the thickness of the flat tile, 34, plus half the length of the upright
    // one, 68. A double at the end of a row stands upright itself, so leaving it takes 68 + 68.
    const Point aroundCorner = from + Point{ahead * HALF / 2, end.sign * END_TO_SIDE};
    if (end.stage == Stage::STEP_ASIDE)
        return {last.tile.isDouble() ? from + Point{0, end.sign * END_TO_END} : aroundCorner,
                tile.side == BACK ? HEAD_DOWN : HEAD_UP};
    // A double's own side, TOP, would leave it upright, so it is turned as if its side were FRONT.
    if (end.stage == Stage::TURN_BACK)
        return {aroundCorner, rotationAfterTurns(tile.side == BACK ? BACK : FRONT, end.turns)};

    // The tile in the corner lies along the run even when it is a double.
    const bool afterCorner = end.stage == Stage::LEAVE_CORNER && !tile.isDouble();
    const float step = afterCorner ? END_TO_END : stepBetween(last.tile, tile);
    return {from + Point{ahead * step, 0}, tile.isDouble() ? HEAD_UP : rotation};
}

Placement Line::lay(const DM_CARD_INFO& tile)
{
    // This reads the end tile and the end's stage, so it must come before the insertion and before
    // advance.
    const Placement placement = placeFor(tile);
    if (deskLine_.empty()) {
        if (tile.isDouble() || isLineEnd(tile.side))
            deskLine_.push_back({tile, placement});
    } else if (isLineEnd(tile.deskSort)) {
        const bool atFront = tile.deskSort == FRONT;
        deskLine_.insert(atFront ? deskLine_.begin() : deskLine_.end(), {tile, placement});
        advance(atFront ? front_ : back_, tile);
    }

    // Only the straight branch sets `turning_`, so once the line turns it never goes back to
    // scaling.
    if (turning_)
        setDeskNodeChangeXDirection();
    else
        setDeskNodePositionAndScale();
    return placement;
}

void Line::advance(End& end, const DM_CARD_INFO& tile)
{
    end.units += unitsOf(tile);
    end.unitsSinceCorner += unitsOf(tile);
    // While the line is straight the stage stays at STEP_ASIDE, so the first tile at either end
    // after `turning_` is set leaves the row.
    if (!turning_)
        return;

    switch (end.stage) {
    case Stage::STEP_ASIDE:
        ++end.turns;
        end.stage = Stage::TURN_BACK;
        break;
    case Stage::TURN_BACK:
        // This drops the corner tile's own units too, which were added above.
        end.unitsSinceCorner = 0;
        end.stage = Stage::LEAVE_CORNER;
        break;
    case Stage::LEAVE_CORNER:
        end.stage = Stage::RUN;
        break;
    case Stage::RUN:
        if (drewGameLeftCardIsNextChange(end))
            end.stage = Stage::STEP_ASIDE;
        break;
    }
}

bool Line::drewGameLeftCardIsNextChange(const End& end) const
{
    // At a height of 1334 the limit is passed at 20 units, so a row is full from 18 units on.
    return getScaleY(CORNER_UNITS + end.unitsSinceCorner, visibleHeight_) < SMALLEST_SCALE;
}

void Line::setDeskNodePositionAndScale()
{
    const float scale = getScaleY(getCardWidCountY(), visibleHeight_);
    // The desk is shown turned, so the line's x runs along the screen's y. With a leading single,
    // two singles at the front and one at the back, the line's middle is at x = -68; at scale 0.98
    // the shift is -34 * 2 * 0.98, about -67, which centres it.
    view_.shift.y = -HALF / 2 * static_cast<float>(front_.units - back_.units) * scale;
    turning_ = scale < SMALLEST_SCALE;
    if (turning_)
        turnScale_ = scale;
    else
        view_.scale = scale;
}

void Line::setDeskNodeChangeXDirection()
{
    view_.shift.x = -HALF * static_cast<float>(front_.turns - back_.turns) * turnScale_;
}

std::vector<OpenEnd> Line::openEnds() const
{
    if (deskLine_.empty())
        return {};
    const DM_CARD_INFO& front = deskLine_.front().tile;
    const DM_CARD_INFO& back = deskLine_.back().tile;
    return {{FRONT, front.id, getListFront(front)}, {BACK, back.id, getListLast(back)}};
}

int Line::getCardWidCountY() const
{
    int units = 0;
    for (const LaidTile& laid : deskLine_)
        units += unitsOf(laid.tile);
    return units;
}

} // namespace domino
