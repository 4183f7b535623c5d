/*
 * Moves pieces over the board one square at a time, with nextSquare as the single step.
 * targetSquare counts out a die to find the landing square, and walkBetween lists the squares
 * between two known ends.
 */
#include "Games/Ludo/rules/LDSquare.h"

namespace ludo {
namespace {

LDSquare nextSquare(LDSquare from, bool headsHome)
{
    if (headsHome && from.grid <= LDSquare::TURN_GRID)
        return {from.area, from.grid - 1};
    if (from.grid + 1 < LDSquare::RING_GRIDS)
        return {from.area, from.grid + 1};
    return {(from.area + 1) % LDSquare::AREAS, 0};
}

std::optional<LDSquare> targetSquare(int colour, LDSquare from, int die, bool homeIsOpen)
{
    if (from.isYard())
        return die == SIX ? std::optional(LDSquare{colour, LDSquare::START_GRID}) : std::nullopt;

    // Colour 0 on area 3, grid 11 with a 4 passes (3, 12), (0, 0) and (0, -1) and lands on (0,
    // -2); with its home closed it lands on (0, 2).
    LDSquare square = from;
    for (int step = 0; step < die; ++step) {
        // The goal needs an exact count: from grid -4 a 2 arrives, but a 3 has a step left over
        // and gives no move.
        if (square.isGoal())
            return std::nullopt;
        square = nextSquare(square, homeIsOpen && square.area == colour);
    }
    return square;
}

} // namespace

std::optional<LDSquare> getTempPos(int colour, LDSquare from, int die)
{
    return targetSquare(colour, from, die, true);
}

std::optional<LDSquare> getNoFightTempPos(int colour, LDSquare from, int die)
{
    return targetSquare(colour, from, die, false);
}

std::optional<std::vector<LDSquare>> walkBetween(LDSquare from, LDSquare to)
{
    if (!from.exists() || !to.exists() || to.isYard())
        return std::nullopt;

    std::vector<LDSquare> steps;
    LDSquare square = from;
    if (square.isYard()) {
        square.grid = to.grid;
        steps.push_back(square);
    }
    // A walk to the ring comes by every ring square; one that heads home ends at the first goal.
    while (square != to) {
        // Beyond the goal the grid would go on falling and never equal `to`.
        if (square.isGoal() && to.isHome())
            return std::nullopt;
        square = nextSquare(square, to.isHome());
        steps.push_back(square);
    }
    return steps;
}

} // namespace ludo
