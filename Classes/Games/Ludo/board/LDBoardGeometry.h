#pragma once

#include "Games/Ludo/rules/LDSquare.h"
#include "base/Geometry.h"

#include <array>
#include <map>

/// The point of every place, from the board's centre: by area, then by grid or, in the yard, by
/// 100 + slot. Area 0 is the lower left, and the others follow clockwise.
extern const std::array<std::map<int, engine::Vec2>, LDSquare::AREAS> LD_BOARD_POINTS;

/// Where the seats are, from the screen's centre. Each lies beyond the yard of the same number.
inline constexpr std::array<engine::Vec2, LDSquare::AREAS> LD_SEAT_POINTS{
    {{-320, -500}, {-320, 500}, {320, 500}, {320, -500}}};

namespace ludo {

/// Any number as a seat, a colour or a count of quarter turns, from 0 to 3.
constexpr int wrapArea(int number)
{
    return (number % LDSquare::AREAS + LDSquare::AREAS) % LDSquare::AREAS;
}

/// Where a square is drawn when every area takes the place of the one `areaOffset` further on.
/// None for a square that does not exist.
std::optional<engine::Vec2> boardPoint(LDSquare square, int areaOffset = 0);

} // namespace ludo
