/*
 * Checks how volume reports reach their listeners and how long mutes last.
 */
#include "core/services/AgoraVoiceController.h"
#include "base/Notifications.h"
#include "support/GameTest.h"

class AgoraVoiceControllerTest : public GameTest {
protected:
    AgoraVoiceController& voice = *AgoraVoiceController::getInstance();
    // Taken from voice, which therefore has to be declared before it.
    engine::VoiceEngine& service = voice.voiceEngine();
};

TEST_F(AgoraVoiceControllerTest, PollingPostsTheBarsOfEachReportsFirstSpeaker)
{
    std::vector<int> bars;
    const engine::Subscription meter("notification_voice_info", [&](engine::Value& info) {
        EXPECT_EQ(info["uid"].asInt(), 7);
        bars.push_back(info["volume"].asInt());
    });
    // Has no first speaker, so it adds nothing to the bars.
    service.reportVolumes({});
    for (const int volume : {0, 1, 51, 52, 204, 205, 255})
        service.reportVolumes({{7, volume}, {8, 255}});
    // Reports are held back until poll; the second poll below finds none left.
    EXPECT_THAT(bars, testing::IsEmpty());

    voice.poll();
    voice.poll();

    // 255 is split into five steps of 51, rounded up: 51 gives 1, 52 gives 2, and 205 gives 5.
    // Speaker 8 is louder but second, so it is passed over.
    EXPECT_THAT(bars, testing::ElementsAre(0, 1, 1, 2, 4, 5, 5));
}

TEST_F(AgoraVoiceControllerTest, MutesLastAsLongAsTheChannel)
{
    voice.joinChannel("key", "room-1");
    // The two flags run opposite ways: false mutes the own voice, while true mutes player 7.
    voice.setLocalVoiceStatus(false);
    voice.setPlayerVoiceStatus(7, true);
    EXPECT_THAT(service.channel().value(), testing::FieldsAre("key", "room-1", "extra", MY_ID));
    EXPECT_TRUE(service.isLocalMuted());
    EXPECT_TRUE(service.isRemoteMuted(7));

    voice.leaveChannel();
    EXPECT_FALSE(service.channel());
    EXPECT_FALSE(service.isRemoteMuted(7));
}
