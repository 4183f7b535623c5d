/*
 * Plays the packaged sounds through SDL's dummy audio driver and through a driver that does not
 * exist, and judges the player by the faults it reports. Faults may come some frames later, so the
 * tests keep running frames before they look.
 */
#include "audio/AudioPlayer.h"
#include "../net/LoopbackServer.h"
#include "base/Fault.h"
#include "support/StageTest.h"

using namespace engine;

class AudioPlayerTest : public StageTest {
protected:
    /// Ends with a sound that is missing, whose fault shows that all before it were carried out.
    static void playEverything(const char* driver)
    {
        // SDL reads this variable when it opens its audio, so it is set before the first sound is
        // asked for.
        setenv("SDL_AUDIODRIVER", driver, 1);
        audioPlayer().playMusic("Sounds/bgm_hall.mp3", true);
        audioPlayer().playEffect("Sounds/cheer.mp3");
        audioPlayer().stopAllEffects();
        audioPlayer().playEffect("Sounds/dice_roll.mp3");
        audioPlayer().playEffect("Sounds/missing.mp3");
    }
};

TEST_F(AudioPlayerTest, DecodesTheShippedSoundsAndReportsAMissingOne)
{
    std::vector<std::string> faults;
    setFaultHandler([&](const std::string& fault) { faults.push_back(fault); });

    playEverything("dummy");

    ASSERT_TRUE(runFramesUntil([&] { return !faults.empty(); }));
    EXPECT_THAT(faults, testing::ElementsAre(testing::HasSubstr("missing.mp3")));
}

TEST_F(AudioPlayerTest, IsSilentWithoutADevice)
{
    EXPECT_THAT(faultsOf([this] {
                    playEverything("none-such");
                    // A late fault, or one raised by the restart, is still caught in here.
                    step();
                    restart();
                }),
                testing::IsEmpty());
    // The environment belongs to the whole process, so later tests would otherwise inherit the
    // unusable driver.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}
