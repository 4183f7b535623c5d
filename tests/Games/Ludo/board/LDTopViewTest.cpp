/*
 * Drives the bar at the top of the table by taps, once as made for an offline game and once for an
 * online one, and reads the result from shown texts, the sound service and the requests sent.
 */
#include "Games/Ludo/board/LDTopView.h"
#include "Games/Ludo/utils/LDWSController.h"
#include "Games/Ludo/utils/protobuf/ChessGame.pb.h"
#include "core/services/SoundManager.h"
#include "support/GameTest.h"

namespace {

using LDTopViewTest = GameTest;

TEST_F(LDTopViewTest, TheSoundSwitchShowsTheStoredStateAndThePopUpClosesByItself)
{
    SoundManager::getInstance()->setEffectSwitch(false);
    show(LDTopView::createLoacl());
    tap("btn_setting");
    advance(0.2F);
    EXPECT_EQ(textOf("btn_voice/title"), "Off");
    EXPECT_TRUE(isShown("icon_off") && !isShown("icon_on"));

    tap("btn_voice");
    EXPECT_TRUE(SoundManager::getInstance()->getEffectStatus());
    EXPECT_EQ(textOf("btn_voice/title"), "On");

    // Counted from the tap on the switch, the menu is still there after 2.9 seconds and gone after
    // 3.2.
    advance(2.9F);
    EXPECT_TRUE(isShown("setting_view"));
    advance(0.3F);
    EXPECT_FALSE(isShown("setting_view"));
}

TEST_F(LDTopViewTest, OnlineItNamesTheRoomAndLeavesThroughTheServer)
{
    // The room number does not fit in 32 bits, so a narrowing anywhere between login, label and
    // request would show.
    LDWSController::getInstance()->login("127.0.0.1:9004", MY_ID, "ticket", 9'000'000'001);
    player().setRoomType(2);
    show(LDTopView::create());
    tap("btn_reward");
    advance(0.2F);
    EXPECT_EQ(textOf("txt_type"), "Quick");
    EXPECT_EQ(textOf("txt_id"), "9000000001");
    EXPECT_EQ(textOf("diamond/txt_num"), "120");
    screenshot("ludo_top_online");

    tap("btn_setting");
    advance(0.2F);
    EXPECT_FALSE(isShown("reward_view"));
    tap("btn_exit");
    EXPECT_EQ(game.last<ChessGame::QuitRoomRequest>().roomid(), 9'000'000'001);
}

} // namespace
