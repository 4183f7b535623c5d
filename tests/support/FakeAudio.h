#pragma once

#include "audio/AudioPlayer.h"

#include <algorithm>
#include <vector>

/// Records what would be heard while it lives. Sounds go by their paths, such as "Sounds/cheer.mp3".
class FakeAudio : private engine::AudioPlayer {
public:
    FakeAudio() { engine::setAudioPlayer(this); }
    ~FakeAudio() override { engine::setAudioPlayer(nullptr); }

    /// How often the effect was played.
    int count(const std::string& path) const { return static_cast<int>(std::ranges::count(effects, path)); }

    /// The music that plays; empty for none.
    std::string music;
    bool isMusicLooped = false;
    /// Every effect played, oldest first.
    std::vector<std::string> effects;
    int timesEffectsStopped = 0;
    std::vector<std::string> preloaded;

private:
    void preloadMusic(const std::string& path) override { preloaded.push_back(path); }
    void playMusic(const std::string& path, bool loop) override
    {
        music = path;
        isMusicLooped = loop;
    }
    void stopMusic() override { music.clear(); }
    void preloadEffect(const std::string& path) override { preloaded.push_back(path); }
    void playEffect(const std::string& path) override { effects.push_back(path); }
    void stopAllEffects() override { ++timesEffectsStopped; }
};
