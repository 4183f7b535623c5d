/*
 * Taps the buttons of the top bar and checks which pop-up is visible afterwards. The settings
 * close by themselves after a while, and the rules and the way out are reached through them.
 * Leaving takes two steps, a question and then a request to the server.
 */
#include "Games/Domino/DMTableTest.h"
#include "core/panels/GameRulePanel.h"
#include "core/services/SoundManager.h"

using testing::IsSupersetOf;

namespace {

using DMTopViewTest = DMTableTest;

TEST_F(DMTopViewTest, OnePopUpIsOpenAtATimeAndOneThatClosedByItselfOpensAgain)
{
    sitDown(DMGAME_MODEL::ALL_FIVE, DMGAME_NUM::FOUR);
    EXPECT_EQ(textOf("titleTxt"), "All Five To");
    EXPECT_FALSE(isShown("stockImage"));

    tap("btnSetting");
    // Left alone, the settings are gone after 3.1 seconds. Below they are still open after 2.
    advance(3.1F);
    EXPECT_FALSE(isShown("soundBtn"));
    tap("btnSetting");
    advance(2);
    screenshot("domino_settings");
    EXPECT_TRUE(isShown("soundBtn"));

    tap("btnReward");
    advance(2);
    screenshot("domino_room_info");
    EXPECT_FALSE(isShown("soundBtn"));
    EXPECT_THAT(shownTexts(), IsSupersetOf({"777", "All Five", "1900"}));
    tap("btnReward");
    EXPECT_FALSE(isShown("roomText"));
}

TEST_F(DMTopViewTest, TheSettingsSwitchTheEffectsAndOpenTheRules)
{
    sitDown();
    tap("btnSetting");
    tap("soundBtn");
    EXPECT_FALSE(SoundManager::getInstance()->getEffectStatus());
    EXPECT_EQ(textOf("soundBtn/title"), "OFF");
    EXPECT_FALSE(isShown("soundBtn/icon_on"));

    tap("ruleBtn");
    EXPECT_FALSE(isShown("soundBtn"));
    EXPECT_EQ(all<GameRulePanel>().size(), 1U);
}

TEST_F(DMTopViewTest, LeavingAsksFirstAndThenWaitsForTheServer)
{
    setScreen(WIDE_SCREEN);
    useArabic();
    sitDown();
    // The settings come last because the exit button tapped next is inside them.
    for (const char* popUp : {"btnReward", "btnSetting"}) {
        tap(popUp);
        screenshot(std::string("domino_arabic_") + popUp);
    }
    tap("exitBtn");
    advance(0.5F);
    screenshot("domino_arabic_exit");

    EXPECT_THAT(game.sent<ClientDomino::QuitRoomRequest>(), testing::IsEmpty());
    tap("Button_2");
    EXPECT_EQ(game.last<ClientDomino::QuitRoomRequest>().roomid(), ROOM_ID);
    // The request alone does not leave the table: the panel is still up without an answer, and
    // this button closes it.
    tap("Button_1");
    EXPECT_FALSE(isShown("Button_2"));
}

} // namespace
