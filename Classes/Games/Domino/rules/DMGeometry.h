#pragma once

#include "Games/Domino/rules/DMCardInfo.h"

#include <span>

namespace domino {

/// The side of one half of a tile. Unturned, a tile is one half wide and two high, with its head up.
constexpr float HALF = 68;
/// Centre to centre, two tiles end to end.
constexpr float END_TO_END = 2 * HALF;
/// Centre to centre, a tile's end against a tile that lies across it.
constexpr float END_TO_SIDE = 1.5F * HALF;

/// Clockwise turns of a tile, by where they point its head.
constexpr float HEAD_UP = 0;
constexpr float HEAD_RIGHT = 90;
constexpr float HEAD_DOWN = 180;
constexpr float HEAD_LEFT = 270;

struct Point {
    float x = 0;
    float y = 0;

    constexpr bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
};

struct Box {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// Where a tile's centre lies on the desk and how the tile is turned.
struct Placement {
    Point centre;
    float rotation = HEAD_UP;

    Box bounds() const;
    constexpr bool operator==(const Placement&) const = default;
};

struct LaidTile {
    DM_CARD_INFO tile;
    Placement placement;
};

/// How the desk is shown: its scale, and how far it has moved on the screen from its usual place.
struct DeskView {
    float scale = 1;
    Point shift;
};

/// The distance from the tile at an end to the tile that joins it, where doubles lie across the run.
float stepBetween(const DM_CARD_INFO& end, const DM_CARD_INFO& next);

/// The turn of a tile in a run along x whose front end is on the left; a double's side leaves it standing.
float rotationInRow(int side);

/// The view closest to `fullScale` and no shift that shows all `placements` inside `room`, which is
/// measured from the desk's usual place.
DeskView fitDesk(std::span<const Placement> placements, Box room, float fullScale);

} // namespace domino
