#pragma once

#include "base/Service.h"

/// The game's music and effects, behind two switches that outlive the process and start on.
class SoundManager {
public:
    enum class MusicName { HALL };
    enum class EffectName {
        CLICK,
        CHESS_MOVE,
        DICE_ROLL,
        PASS,
        ROUND_END,
        CHEER,
        FILL_CARD,
        PLAY_CARD,
        SELECT
    };

    static SoundManager* getInstance() { return engine::lazyService(m_instance); }

    SoundManager();

    void playMusic(MusicName name, bool loop);
    void stopMusic();
    void playEffect(EffectName name);

    /// Stops the music either way: whoever switches it on also starts it.
    void setMusicSwitch(bool on);
    /// Stops the effects that play, either way.
    void setEffectSwitch(bool on);
    bool getMusicStatus() const { return isMusicOn_; }
    bool getEffectStatus() const { return areEffectsOn_; }

private:
    static inline SoundManager* m_instance = nullptr;

    bool isMusicOn_;
    bool areEffectsOn_;
};
