/*
 * Starts the game at the login scene with live servers and follows it into the hall twice, with
 * client and servers restarted in between, to show that the stored token brings the same player
 * back.
 */
#include "Hall/lobby/HallScene.h"
#include "Hall/login/LoginScene.h"
#include "storage/Files.h"
#include "support/LiveTest.h"

namespace {

class LiveLoginTest : public LiveTest {
protected:
    [[nodiscard]] bool launchIntoHall()
    {
        run(LoginScene::create());
        // The hall can already be the current scene while the change to it is still running, so
        // both conditions are awaited before a test reads its widgets.
        return advanceUntil([this] { return sceneAs<HallScene>() && !stage().isChangingScene(); });
    }
};

TEST_F(LiveLoginTest, AFreshInstallReachesTheHallAndComesBackWithItsStoredToken)
{
    ASSERT_TRUE(launchIntoHall());
    const HallPlayerInfo profile = player().getPlayerInfo();
    const std::string token = player().getToken();
    EXPECT_TRUE(player().getIsGuest());
    EXPECT_GE(profile.money, 1000);
    EXPECT_EQ(textOf("coin/lbl_num"), std::to_string(profile.money / 1000) + "K");
    EXPECT_NE(readWritableFile("settlement1.txt").value_or(""), "");

    // A visitor login from another device would be another player, so only the token can bring this one back.
    activity.deviceId = "another-device";
    restartClient();
    restartServers();

    ASSERT_TRUE(launchIntoHall());
    EXPECT_EQ(player().getToken(), token);
    EXPECT_EQ(player().getPlayerInfo(), profile);
}

} // namespace
