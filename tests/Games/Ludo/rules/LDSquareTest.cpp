/*
 * Checks the geometry of the path: where a die leads and which squares lie between. A square is an
 * area from 0 to 3 and a grid: 0 to 12 on the ring, -1 to -6 in the home column with -6 as the
 * goal, and numbers such as 303 in the yard.
 */
#include "Games/Ludo/rules/LDSquare.h"

#include <gmock/gmock.h>

#include <climits>

namespace {

using Walk = std::vector<LDSquare>;

TEST(LudoSquares, ADieLeadsRoundTheRingAndIntoTheOwnHomeColumn)
{
    // Colour 0 on {3, 12} with a 2 passes {0, 0} and turns into its column at {0, -1}; colour 1,
    // or a closed column, goes on to {0, 1}. The goal needs an exact die: 6 from {0, 0} fits, 6
    // from {0, -1} does not.
    const struct {
        int colour;
        LDSquare from;
        int die;
        bool homeIsOpen;
        std::optional<LDSquare> target;
    } cases[] = {
        {2, {2, 303}, 6, true, LDSquare{2, 2}}, {2, {2, 303}, 5, true, std::nullopt},
        {1, {3, 12}, 2, true, LDSquare{0, 1}},  {0, {3, 12}, 2, true, LDSquare{0, -1}},
        {2, {1, 12}, 1, true, LDSquare{2, 0}},  {2, {1, 12}, 6, true, LDSquare{2, -5}},
        {0, {0, 0}, 6, true, LDSquare{0, -6}},  {0, {0, -1}, 6, true, std::nullopt},
        {0, {0, -6}, 1, true, std::nullopt},    {0, {3, 12}, 2, false, LDSquare{0, 1}},
        {0, {0, 1}, 3, true, LDSquare{0, 4}},
    };
    for (const auto& [colour, from, die, homeIsOpen, target] : cases) {
        const auto targetOf = homeIsOpen ? ludo::getTempPos : ludo::getNoFightTempPos;
        EXPECT_EQ(targetOf(colour, from, die), target)
            << "colour " << colour << " on " << from.area << "," << from.grid << " with " << die;
    }
}

TEST(LudoSquares, AWalkStepsOnEverySquareOnTheWay)
{
    // The start is left out and the target included, so staying put gives an empty walk, which
    // differs from no walk at all.
    EXPECT_EQ(ludo::walkBetween({3, 11}, {0, -2}), (Walk{{3, 12}, {0, 0}, {0, -1}, {0, -2}}));
    EXPECT_EQ(ludo::walkBetween({0, 12}, {1, 2}), (Walk{{1, 0}, {1, 1}, {1, 2}}));
    EXPECT_EQ(ludo::walkBetween({2, 302}, {2, 2}), (Walk{{2, 2}}));
    EXPECT_EQ(ludo::walkBetween({1, 5}, {1, 5}), Walk{});
}

TEST(LudoSquares, NoWalkLeadsOffTheBoardOrIntoAFarHomeColumn)
{
    // The extreme integers check that the target's range is tested before any stepping or
    // arithmetic on it.
    for (const LDSquare target : Walk{{4, 3}, {-1, 3}, {0, -7}, {2, -1}, {0, 101}, {INT_MAX, INT_MIN}})
        EXPECT_EQ(ludo::walkBetween({0, 5}, target), std::nullopt) << target.area << "," << target.grid;
    // Pieces do not walk backwards.
    EXPECT_EQ(ludo::walkBetween({0, -4}, {0, -2}), std::nullopt);
}

} // namespace
