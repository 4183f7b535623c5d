/*
 * Tests the rules of the Domino desk without any scene: tile ids, the spacing of a hand, the two
 * desk layouts Line and Cross, and the fitting of a desk into its area. Some tests lay chosen
 * tiles and compare exact placements. Others let `playOut` play shuffled sets on a layout, while
 * `expectJoins` checks every new tile against those already laid. Lengths are in desk units, in
 * which a tile measures 68 by 136.
 */
#include "Games/Domino/rules/DMCross.h"
#include "Games/Domino/rules/DMHandSpacing.h"
#include "Games/Domino/rules/DMLine.h"
#include "Games/Domino/rules/DMTiles.h"

#include <gmock/gmock.h>

#include <random>

using namespace domino;
using testing::ElementsAre;

namespace {

// One square half of a tile, 68 units wide, with its centre 34 from the centre of the tile.
struct Half {
    Point centre;
    int pip;
};

std::array<Half, 2> halvesOf(const LaidTile& laid)
{
    // Indexed by quarter turns: at 0 the head points up, at 90 right, at 180 down, at 270 left. A
    // 6-5 at the origin turned by 270 has its 6 at (-34, 0) and its 5 at (34, 0). Other rotations,
    // such as 360, make `at` throw or are rounded down.
    const std::array<Point, 4> towardsHead{{{0, 34}, {34, 0}, {0, -34}, {-34, 0}}};
    const Point step = towardsHead.at(static_cast<size_t>(laid.placement.rotation) / 90);
    const Point centre = laid.placement.centre;
    return {{{centre + step, laid.tile.headNum}, {centre + Point{-step.x, -step.y}, laid.tile.tailNum}}};
}

/// Checks what a player sees: the new tile covers none, and touches exactly one, with an equal pip.
void expectJoins(const LaidTile& next, const std::vector<LaidTile>& desk, int endTileId)
{
    std::set<int> touched;
    for (const LaidTile& other : desk)
        for (const Half& mine : halvesOf(next))
            for (const Half& theirs : halvesOf(other)) {
                const float dx = std::abs(mine.centre.x - theirs.centre.x);
                const float dy = std::abs(mine.centre.y - theirs.centre.y);
                // Halves overlap when their centres are closer than 68 both ways. At exactly 68
                // one way and less the other they share an edge; at 68 both ways they meet only at
                // a corner, which does not count.
                EXPECT_FALSE(dx < 68 && dy < 68) << next.tile.id << " covers " << other.tile.id;
                // Comparing for equality works because placements are whole numbers. A double
                // standing across has its halves 34 off the line, so both touch the neighbour, and
                // the set counts that tile once.
                if ((dx == 68 && dy < 68) || (dy == 68 && dx < 68)) {
                    EXPECT_EQ(mine.pip, theirs.pip) << next.tile.id << " against " << other.tile.id;
                    touched.insert(other.tile.id);
                }
            }
    EXPECT_THAT(touched, ElementsAre(endTileId));
}

/// Lays a shuffled set until nothing fits. Some seeds favour one end, so that it grows long.
template <class Desk>
std::vector<LaidTile> playOut(Desk& desk, unsigned seed)
{
    std::mt19937 random(seed);
    auto stock = tileSet();
    std::ranges::shuffle(stock, random);
    const DM_CARD_INFO lead = asLead(stock.back());
    std::vector<LaidTile> laid{{lead, desk.lay(lead)}};
    stock.pop_back();

    for (;;) {
        auto ends = desk.openEnds();
        // A third of the seeds shuffles the ends before each play and a third reverses them; the
        // rest keep their order. The search below takes the first end that fits, so a fixed order
        // favours one end.
        if (seed % 3 == 0)
            std::ranges::shuffle(ends, random);
        else if (seed % 3 == 1)
            std::ranges::reverse(ends);
        auto chosen = stock.end();
        // The inner search leaves its find in `chosen`. The outer one stops at the first end with
        // a match, so `chosen` and `end` belong together.
        const auto end = std::ranges::find_if(ends, [&](const OpenEnd& each) {
            chosen = std::ranges::find_if(stock, [&](auto& t) {
                return !fittingEnds(t, {&each, 1}).empty();
            });
            return chosen != stock.end();
        });
        if (end == ends.end())
            return laid;

        const DM_CARD_INFO played = laidAgainst(*chosen, *end);
        const LaidTile next{played, desk.lay(played)};
        // Checked before the tile joins `laid`, or it would be found to cover itself.
        expectJoins(next, laid, end->tileId);
        laid.push_back(next);
        stock.erase(chosen);
    }
}

Placement at(float x, float y, float rotation)
{
    return {{x, y}, rotation};
}

} // namespace

TEST(DMTileSetTest, IdsRunThroughTheDoublesAndThenTheSinglesByTail)
{
    EXPECT_EQ(tileSet().size(), 28U);
    // The double of n has id n + 1, so 6-6 is 7. Then come the singles with tail 0 as 8 to 13,
    // tail 1 as 14 to 18, tail 2 as 19 to 22, and so on to 6-5 as 28.
    EXPECT_THAT((std::array{tile(0, 0).id, tile(6, 6).id, tile(1, 0).id, tile(2, 1).id, tile(6, 2).id,
                            tile(5, 4).id, tile(6, 5).id}),
                ElementsAre(1, 7, 8, 14, 22, 26, 28));
}

TEST(DMHandSpacingTest, HandsAreCentredUntilTheyMustOverlap)
{
    // With room to spare each tile brings its gap: 7 * (85 + 12) = 679, and (750 - 679) / 2 =
    // 35.5. Overlapping tiles count only the gaps between them: 9 * 85 - 8 * 2.125 = 748, which
    // leaves a start of 1.
    const struct {
        int seat, count;
        float gap, start;
    } cases[] = {{0, 0, 0, 0},       {0, 7, 12, 35.5F}, {0, 8, 3.4375F, 21.25F},
                 {0, 9, -2.125F, 1}, {2, 7, 0, 11},     {2, 8, -32.0F / 7, 5}};
    for (const auto& [seat, count, gap, start] : cases) {
        const HandSpacing spacing =
            seat == 0 ? getHandView(85, count, 12, seat, 750) : getHandView(44, count, 2, seat, 330);
        EXPECT_NEAR(spacing.gap, gap, 1e-4) << count;
        EXPECT_NEAR(spacing.start, start, 1e-4) << count;
    }
}

TEST(DMLineTest, DoublesStandAcrossTheLineWhichStaysCentred)
{
    Line line;
    EXPECT_EQ(line.lay(tile(6, 5, FRONT)), at(0, 0, 270));
    EXPECT_FLOAT_EQ(line.view().scale, 1.6F);
    // 102 is half the length of the lead, 68, plus half the width of the double, 34.
    EXPECT_EQ(line.lay(tile(5, 5, TOP, BACK)), at(102, 0, 0));
    EXPECT_EQ(line.lay(tile(5, 3, FRONT, BACK)), at(204, 0, 270));
    // A line has no top: the tile gets the default placement, and the open ends below do not know
    // it.
    EXPECT_EQ(line.lay(tile(3, 1, FRONT, TOP)), at(0, 0, 0));

    EXPECT_THAT(line.openEnds(), ElementsAre(OpenEnd{FRONT, 28, 6}, OpenEnd{BACK, 24, 3}));
    EXPECT_NEAR(line.view().scale, 11.7706 / 9, 1e-4);
    // The tiles reach from -68 to 272, so their middle is at 102, or 34 * 3. The view moves that,
    // scaled, along y.
    EXPECT_NEAR(line.view().shift.y, 34 * 3 * 11.7706 / 9, 1e-2);
}

TEST(DMLineTest, AtTwentyUnitsItStopsShrinkingAndEachEndWindsToItsOwnSide)
{
    Line line;
    const auto layAt = [&line](int end, int side = FRONT) { return line.lay(tile(2, 1, side, end)); };
    for (int singles = 0; singles < 10; ++singles)
        layAt(FRONT);
    const DeskView frozen = line.view();
    EXPECT_NEAR(frozen.scale, 11.7706 / 22, 1e-4);
    // Ten tiles reach from 68 to -1292, with their middle at -612, or -34 * 18.
    EXPECT_NEAR(frozen.shift.y, -34 * 18 * 0.49044, 1e-2);

    // The eleventh tile stands on the outer half of the tenth, at -1224 - 34, and 102 to the side.
    // The next one, at 204, runs back along the line.
    EXPECT_EQ(layAt(FRONT, BACK), at(-1258, 102, 180));
    EXPECT_NEAR(line.view().shift.x, -68 * 0.49044, 1e-2);
    EXPECT_EQ(layAt(FRONT), at(-1224, 204, 90));
    EXPECT_EQ(layAt(BACK), at(34, -102, 0));
    EXPECT_EQ(layAt(BACK), at(0, -204, 90));
    // With one end wound the view moved sideways; now that both are, on opposite sides, it is back
    // where it was.
    EXPECT_EQ(line.view().shift, frozen.shift);

    // Eight tiles bring the second row from -1224 to -136. The next ends it at 0, and the end
    // turns once more.
    for (int singles = 1; singles < 9; ++singles)
        layAt(FRONT);
    EXPECT_EQ(layAt(FRONT), at(0, 204, 90));
    EXPECT_EQ(layAt(FRONT), at(34, 306, 0));
    EXPECT_EQ(layAt(FRONT), at(0, 408, 270));
    EXPECT_EQ(line.view().scale, frozen.scale);
}

TEST(DMLineTest, InAnyGameEqualPipsTouchAndNoTileCoversAnother)
{
    int turnedTwice = 0;
    for (unsigned seed = 0; seed < 300 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Line line(seed % 2 == 0 ? 1334 : 1625);
        const auto laid = playOut(line, seed);
        // A third row lies at 408, so a centre beyond 400 shows that an end has turned twice. The
        // count makes sure that the seeds reach this case.
        turnedTwice +=
            std::ranges::any_of(laid, [](auto& l) { return std::abs(l.placement.centre.y) > 400; });
    }
    EXPECT_GT(turnedTwice, 0);
}

TEST(DMCrossTest, TheFirstDoubleOpensTheColumnAndNothingJoinsItBefore)
{
    Cross cross;
    EXPECT_EQ(cross.lay(tile(6, 5, BACK)), at(0, 0, 90));
    // Without a double in the line there is no column yet, so this tile and the next leave the
    // open ends as they were.
    cross.lay(tile(4, 4, TOP, TOP));
    cross.lay(tile(4, 1, TOP, BOTTOM));
    EXPECT_THAT(cross.openEnds(), ElementsAre(OpenEnd{FRONT, 28, 5}, OpenEnd{BACK, 28, 6}));

    EXPECT_EQ(cross.lay(tile(5, 5, TOP, FRONT)), at(-102, 0, 0));
    // Joins the short side of the double: 68 + 68 = 136 up, turned by 180 so that its 5 faces down
    // to the double.
    EXPECT_EQ(cross.lay(tile(5, 2, BOTTOM, TOP)), at(-102, 136, 180));
    EXPECT_EQ(cross.lay(tile(2, 2, TOP, TOP)), at(-102, 238, 90));
    EXPECT_EQ(cross.spinnerId(), 6);
    // The double, id 6, is still the open tile at the front and at the bottom, while the top has
    // moved on to the 2-2.
    EXPECT_THAT(cross.openEnds(), ElementsAre(OpenEnd{FRONT, 6, 5}, OpenEnd{BACK, 28, 6}, OpenEnd{TOP, 3, 2},
                                              OpenEnd{BOTTOM, 6, 5}));
}

TEST(DMCrossTest, InAnyGameEqualPipsTouchAndNoTileCoversAnother)
{
    for (unsigned seed = 0; seed < 200 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Cross cross;
        playOut(cross, seed);
    }
}

TEST(DMGeometryTest, TheDeskMovesAndShrinksNoMoreThanItMust)
{
    const struct {
        Placement farthest;
        float scale;
        // At half scale the first tile ends at (532 + 68) / 2 = 300, just inside, and the second
        // at 350, so the desk moves by -50. The third needs (2298 + 68 + 34) * 0.25 = 600, the
        // full width, and the shift of 291.5 puts its ends at -300 and 300.
        Point shift;
    } cases[] = {{at(532, 0, 90), 0.5F, {0, 0}},
                 {at(632, 0, 90), 0.5F, {-50, 0}},
                 {at(-2298, 0, 90), 0.25F, {291.5F, 0}},
                 {at(0, -3064, 0), 0.25F, {0, 383}}};
    for (const auto& [farthest, scale, shift] : cases) {
        const DeskView view = fitDesk(std::array{Placement{}, farthest}, {-300, -400, 300, 400}, 0.5F);
        EXPECT_EQ(view.scale, scale);
        EXPECT_EQ(view.shift, shift);
    }
}
