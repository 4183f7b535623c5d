/*
 * Opens the room panel from a hall card and reads the stake it shows after taps on its buttons.
 * Each mode has its own row of stakes, and the stake chosen last must reach the matching scene.
 */
#include "Games/Ludo/online/LDMatchScene.h"
#include "Hall/lobby/HallScene.h"
#include "support/GameTest.h"

namespace {

class LDRoomCreatePanelTest : public GameTest {
protected:
    void open(std::string_view card)
    {
        run(HallScene::create());
        tap(card);
        advance(0.5F);
    }

    // Returns the text after the last tap, so one call covers a whole run of taps; with 0 taps it
    // merely reads the stake.
    std::string stakeAfter(std::string_view button, int taps = 1)
    {
        while (taps-- > 0)
            tap(button);
        return textOf("panel/txt_coin");
    }
};

TEST_F(LDRoomCreatePanelTest, TheStakeStaysInItsModesRowAndGoesToTheMatch)
{
    open("btn_ld_4ren");
    EXPECT_EQ(textOf("panel/txt_title"), "4PLAYERS");
    EXPECT_EQ(stakeAfter("btn_reduce"), "500");
    EXPECT_EQ(stakeAfter("panel/btn_add", 9), "10000000");
    advance(0.3F);
    screenshot("room_panel");
    // One step back from the top must show at once.
    EXPECT_EQ(stakeAfter("btn_reduce"), "5000000");
    // Changing the mode moves to the other row at its lowest stake, 2500, so reducing is disabled;
    // two steps up give 20000.
    EXPECT_EQ(stakeAfter("btn_quick"), "2500");
    EXPECT_FALSE(node<Button>("btn_reduce").isEnabled());
    EXPECT_EQ(stakeAfter("panel/btn_add", 2), "20000");

    tap("btn_start");
    advance(0.5F);
    EXPECT_TRUE(sceneAs<LDMatchScene>());
    EXPECT_THAT(shownTexts(), testing::Contains("20000"));
}

TEST_F(LDRoomCreatePanelTest, ItSpeaksArabicAndCloses)
{
    // Set before the hall is built, so that the panel is created in Arabic.
    useArabic();
    open("btn_ld_2ren");
    screenshot("room_panel_arabic");
    EXPECT_EQ(textOf("panel/txt_title"), "لاعبان");
    EXPECT_THAT(mirroredTexts(), testing::IsEmpty());

    tap("btn_close");
    EXPECT_FALSE(isShown("btn_start"));
}

} // namespace
