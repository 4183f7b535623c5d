/*
 * Looks at the match scene while the hall is still finding players. One test pushes several lists
 * of players and reads the names shown after each; the other runs the scene anew for each screen
 * shape and table size and measures where its parts lie.
 */
#include "Games/Domino/scenes/DMMatchScene.h"
#include "Games/Ludo/online/LDMatchScene.h"
#include "Games/common/MatchTest.h"

#include <ranges>

using testing::ElementsAre;

namespace {

using MatchSceneTest = MatchTest;

TEST_F(MatchSceneTest, ItShowsTheChosenStakeAndSeatsWhomTheHallFinds)
{
    run(LDMatchScene::createWithInfo(10000000, LDGAME_NUM::FOUR, LDGAME_MODEL::QUICK, 0));
    const auto texts = [](const char* a, const char* b, const char* c) {
        return ElementsAre("BETS：", "10000000", "RANK1", "950", "我", a, b, c);
    };
    // The own player is in the hall's list too but takes none of the three places for others.
    hallFinds({{MY_ID, "Layla"}});
    EXPECT_THAT(shownTexts(), texts("Matching..", "Matching..", "Matching.."));

    hallFinds({{5, "Yasmine"}, {MY_ID, "Layla"}, {6, "Abdullah"}});
    // Seven letters fit whole, while the eight of "Abdullah" are cut to seven and dots.
    EXPECT_THAT(shownTexts(), texts("Yasmine", "Abdulla...", "Matching.."));
    screenshot("match_ludo");

    // A new list fills the places from the first again, so 6 moves up from the second. Of the four
    // players the last finds no place.
    hallFinds({{6, "محمود"}, {7, "Sami"}, {8, "Nour"}, {9, "Extra"}});
    EXPECT_THAT(shownTexts(), texts("محم...", "Sami", "Nour"));
    EXPECT_EQ(all<MatchPlayer>().back()->getId(), 8);
}

TEST_F(MatchSceneTest, EverythingStaysOnEveryScreen)
{
    for (const ScreenShape& shape : ALL_SCREENS) {
        for (const DMGAME_NUM num : {DMGAME_NUM::TWO, DMGAME_NUM::FOUR}) {
            setScreen(shape);
            const Scene& scene =
                run(DMMatchScene::createWithInfo(2000000000, num, DMGAME_MODEL::ALL_FIVE, 0));
            // Wide letters and a ten-digit stake make the contents broad.
            hallFinds({{3, "WWWWWWWWWW"}});
            screenshot("match_domino_" + std::to_string(static_cast<int>(num)) + shape.name);

            EXPECT_EQ(std::ssize(all<MatchPlayer>()), static_cast<int>(num));
            // The first child is exempt from the safe area. For the others two opposite corners
            // are enough, as the bounds are an upright box.
            for (const auto& child : scene.children() | std::views::drop(1)) {
                const Rect box = child->worldBounds();
                EXPECT_TRUE(safeArea().contains(box.origin()) &&
                            safeArea().contains({box.right(), box.top()}))
                    << shape.name;
            }
        }
    }
}

} // namespace
