/*
 * Keeps the All Five cross in view. The cross decides where a tile goes, the base class adds it,
 * and the desk is then fitted again to the room measured once at construction. Changed markers
 * cause the same fitting.
 */
#include "Games/Domino/table/DMCrossDesk.h"

#include "Games/Domino/table/DMTableLayout.h"

namespace {

constexpr float FULL_SCALE = 0.5F;
constexpr float MARGIN = 8;
/// How far the own seat and the top one reach towards the desk.
constexpr float SEAT_REACH = 54;

// Measured from the desk's usual centre, as its heights show by taking off DM_DESK_OFFSET. Two
// players have no side hands, so the room then runs to the screen's edges, less the margin.
domino::Box roomBetweenSeats(DMGAME_NUM num)
{
    const float toSideHand = DM_HAND_OFFSETS[DM_RIGHT_SEAT].x - DM_HAND_AREA_SIZES[DM_RIGHT_SEAT].height / 2;
    const float reach = (num == DMGAME_NUM::FOUR ? toSideHand : visibleSize().width / 2) - MARGIN;
    const auto heightOf = [](int seat) {
        return (DM_SEAT_OFFSETS.at(seat) + notchShift(seat) - DM_DESK_OFFSET).y;
    };
    return {-reach, heightOf(DM_OWN_SEAT) + SEAT_REACH, reach, heightOf(DM_TOP_SEAT) - SEAT_REACH};
}

} // namespace

DMCrossDesk::DMCrossDesk(DMGAME_NUM num) : room_(roomBetweenSeats(num))
{
    fitToRoom();
}

void DMCrossDesk::createAllFiveDeskDominoCard(const DM_CARD_INFO& tile)
{
    addTile(tile, cross_.lay(tile));
    fitToRoom();
}

void DMCrossDesk::fitToRoom()
{
    // The children include markers as well as tiles, so offered places stay in view too.
    std::vector<domino::Placement> placements;
    for (const auto& piece : children())
        placements.push_back({{piece->position().x, piece->position().y}, piece->rotation()});
    setView(domino::fitDesk(placements, room_, FULL_SCALE));
}
