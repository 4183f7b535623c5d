/*
 * Checks what plays on a fresh installation and that the music and effect switches act at once and
 * outlast a restart.
 */
#include "core/services/SoundManager.h"
#include "storage/Files.h"
#include "support/GameTest.h"

class SoundManagerTest : public FirstRunTest {
protected:
    static SoundManager& sound() { return *SoundManager::getInstance(); }

    static void playBoth()
    {
        sound().playMusic(SoundManager::MusicName::HALL, true);
        sound().playEffect(SoundManager::EffectName::SELECT);
    }
};

TEST_F(SoundManagerTest, AFreshInstallationPlaysItsShippedSounds)
{
    playBoth();

    EXPECT_EQ(audio.music, "Sounds/bgm_hall.mp3");
    EXPECT_TRUE(audio.isMusicLooped);
    EXPECT_THAT(audio.effects, testing::ElementsAre("Sounds/select.mp3"));
    EXPECT_THAT(audio.preloaded, testing::SizeIs(10));
    // A preloaded path that is not in the package fails here.
    EXPECT_THAT(audio.preloaded, testing::Each(testing::Truly(engine::packagedFileExists)));
}

TEST_F(SoundManagerTest, TheSwitchesSilenceAtOnceAndForGood)
{
    playBoth();
    sound().setMusicSwitch(false);
    sound().setEffectSwitch(false);
    EXPECT_EQ(audio.music, "");
    // Switching effects off also stops those still playing.
    EXPECT_EQ(audio.timesEffectsStopped, 1);

    restart();
    playBoth();
    // Turning the music on again does not start the piece that was asked for while it was off.
    sound().setMusicSwitch(true);
    EXPECT_EQ(audio.music, "");
    // The one effect is from before the switch; the playBoth after the restart added none.
    EXPECT_EQ(audio.effects.size(), 1U);
}
