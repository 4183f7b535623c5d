#pragma once

#include <optional>
#include <vector>

/// A place on the Ludo board. Each of the four areas, which are also the colours, holds 13 squares
/// of the ring (grids 0 to 12), a home column (-1 to -5), a goal (-6) and a yard (100 and above).
struct LDSquare {
    static constexpr int AREAS = 4;
    static constexpr int RING_GRIDS = 13;
    /// Where the area's own colour leaves the ring for its home column.
    static constexpr int TURN_GRID = 0;
    static constexpr int START_GRID = 2;
    static constexpr int STAR_GRID = 10;
    static constexpr int FIRST_HOME_GRID = -1;
    static constexpr int GOAL_GRID = -6;
    static constexpr int YARD_BASE = 100;
    static constexpr int YARD_SLOTS = 4;

    int area = 0;
    int grid = 0;

    constexpr bool isYard() const { return grid >= RING_GRIDS; }
    constexpr bool isGoal() const { return grid == GOAL_GRID; }
    /// In a home column or at its goal.
    constexpr bool isHome() const { return grid < TURN_GRID; }
    /// Nothing is captured here and nothing blocks.
    constexpr bool isSafe() const { return grid == START_GRID || grid == STAR_GRID; }
    /// From 1; meaningful only in the yard.
    constexpr int yardSlot() const { return grid % YARD_BASE; }

    /// Whether the board has such a place; only faulty data names one that it has not.
    constexpr bool exists() const
    {
        if (area < 0 || area >= AREAS)
            return false;
        return isYard() ? grid > YARD_BASE && yardSlot() >= 1 && yardSlot() <= YARD_SLOTS : grid >= GOAL_GRID;
    }

    constexpr bool operator==(const LDSquare&) const = default;
};

namespace ludo {

/// The die that takes a piece out of its yard and earns another throw.
constexpr int SIX = 6;

/// The id of a colour's piece for a yard slot, which is also its grid while it waits there.
constexpr int pieceId(int colour, int slot)
{
    return (colour + 1) * LDSquare::YARD_BASE + slot;
}

/// Where a die takes a piece of `colour`; none when it cannot move by that much.
std::optional<LDSquare> getTempPos(int colour, LDSquare from, int die);
/// The same while the home column is closed for want of a capture: the piece goes round again.
std::optional<LDSquare> getNoFightTempPos(int colour, LDSquare from, int die);

/// The squares that a piece steps on, ending with `to`; none when no walk leads there.
std::optional<std::vector<LDSquare>> walkBetween(LDSquare from, LDSquare to);

} // namespace ludo
