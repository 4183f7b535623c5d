/*
 * Gives the measures by which tiles are laid, and the view that fits laid tiles into a room.
 * fitDesk joins the boxes of all placements into one, picks the scale from its size and only then
 * the shift.
 */
#include "Games/Domino/rules/DMGeometry.h"

#include <algorithm>

namespace domino {
namespace {

// Needs at least one placement, because it starts from the first; fitDesk returns before this call
// when there is none.
Box boundsOf(std::span<const Placement> placements)
{
    Box all = placements.front().bounds();
    for (const Placement& placement : placements) {
        const Box one = placement.bounds();
        all = {std::min(all.left, one.left), std::min(all.bottom, one.bottom), std::max(all.right, one.right),
               std::max(all.top, one.top)};
    }
    return all;
}

/// The least shift that brings a stretch between two limits that are far enough apart.
float shiftBetween(float low, float high, float lowLimit, float highLimit)
{
    return low < lowLimit ? lowLimit - low : std::min(0.0F, highLimit - high);
}

} // namespace

Box Placement::bounds() const
{
    // The turns are compared exactly, so a flat tile must carry one of these two constants: -90
    // would get the box of an upright tile.
    const bool flat = rotation == HEAD_LEFT || rotation == HEAD_RIGHT;
    const Point reach = flat ? Point{HALF, HALF / 2} : Point{HALF / 2, HALF};
    return {centre.x - reach.x, centre.y - reach.y, centre.x + reach.x, centre.y + reach.y};
}

float stepBetween(const DM_CARD_INFO& end, const DM_CARD_INFO& next)
{
    return end.isDouble() || next.isDouble() ? END_TO_SIDE : END_TO_END;
}

float rotationInRow(int side)
{
    if (side == FRONT)
        return HEAD_LEFT;
    return side == BACK ? HEAD_RIGHT : HEAD_UP;
}

DeskView fitDesk(std::span<const Placement> placements, Box room, float fullScale)
{
    if (placements.empty())
        return {.scale = fullScale};

    const Box box = boundsOf(placements);
    const float scale = std::min({fullScale, (room.right - room.left) / (box.right - box.left),
                                  (room.top - room.bottom) / (box.top - box.bottom)});
    // The limits are in screen measure, so the box is scaled first. At scale 0.6 a box from -200
    // to 800 spans -120 to 480; in a room from -300 to 300 it moves by -180.
    return {scale,
            {shiftBetween(box.left * scale, box.right * scale, room.left, room.right),
             shiftBetween(box.bottom * scale, box.top * scale, room.bottom, room.top)}};
}

} // namespace domino
