/*
 * Works out the points of the whole board once, at start-up, from the ring and yard of area 0, and
 * answers boardPoint from that table. The table is filled by running code, so static initialisers
 * elsewhere must not read it: their order against it is not fixed.
 */
#include "Games/Ludo/board/LDBoardGeometry.h"

using engine::Vec2;

namespace {

constexpr float SQUARE_PITCH = 48.4F;

// Area 0: the ring in squares from the centre, and the yard in points.
constexpr std::array<Vec2, LDSquare::RING_GRIDS> RING{{{0, -7},
                                                       {-1, -7},
                                                       {-1, -6},
                                                       {-1, -5},
                                                       {-1, -4},
                                                       {-1, -3},
                                                       {-1, -2},
                                                       {-2, -1},
                                                       {-3, -1},
                                                       {-4, -1},
                                                       {-5, -1},
                                                       {-6, -1},
                                                       {-7, -1}}};
constexpr std::array<Vec2, LDSquare::YARD_SLOTS> YARD{
    {{-260, -174}, {-172, -174}, {-260, -264}, {-172, -264}}};

/// The squares of the other areas are those of area 0 turned; their yards are its yard mirrored.
std::map<int, Vec2> pointsOfArea(int area)
{
    // Each pass is a quarter turn clockwise: (0, -7) below the centre becomes (-7, 0) at the left
    // for area 1 and (0, 7) at the top for area 2.
    const auto turned = [area](Vec2 square) {
        for (int turn = 0; turn < area; ++turn)
            square = {square.y, -square.x};
        return square * SQUARE_PITCH;
    };
    // Areas 1 and 2 flip y, areas 2 and 3 flip x: the slot at (-260, -174) lies at (-260, 174) in
    // area 1 and at (260, -174) in area 3.
    const Vec2 mirror{area < 2 ? 1.0F : -1.0F, area == 0 || area == 3 ? 1.0F : -1.0F};

    std::map<int, Vec2> points;
    for (int grid = 0; const Vec2 square : RING)
        points[grid++] = turned(square);
    // A lower grid lies nearer the centre: -1 gives (0, -6) before the turn. The goal, the lowest,
    // is furthest in.
    for (int grid = LDSquare::GOAL_GRID; grid <= LDSquare::FIRST_HOME_GRID; ++grid)
        points[grid] = turned(RING.front() - Vec2{0, static_cast<float>(grid)});
    // The key is raised before it is used, so the slots count from one, as 101 to 104.
    for (int key = LDSquare::YARD_BASE; const Vec2 slot : YARD)
        points[++key] = {slot.x * mirror.x, slot.y * mirror.y};
    return points;
}

} // namespace

const std::array<std::map<int, Vec2>, LDSquare::AREAS> LD_BOARD_POINTS{pointsOfArea(0), pointsOfArea(1),
                                                                       pointsOfArea(2), pointsOfArea(3)};

std::optional<Vec2> ludo::boardPoint(LDSquare square, int areaOffset)
{
    // Must come before the lookup, since at() throws on a key that the area lacks.
    if (!square.exists())
        return std::nullopt;
    const int key = square.isYard() ? LDSquare::YARD_BASE + square.yardSlot() : square.grid;
    // Only the area shifts: area 3 with an offset of 2 wraps to area 1, and the grid stays.
    return LD_BOARD_POINTS.at(static_cast<std::size_t>(wrapArea(square.area + areaOffset))).at(key);
}
