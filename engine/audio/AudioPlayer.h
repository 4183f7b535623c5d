#pragma once

#include <string>

namespace engine {

/// Plays packaged sound files: one piece of music, and effects that overlap. No call waits for
/// the device or for decoding, and without a device all is silent.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    virtual void preloadMusic(const std::string& path) = 0;
    /// Takes the place of the music that plays.
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;

    virtual void preloadEffect(const std::string& path) = 0;
    virtual void playEffect(const std::string& path) = 0;
    virtual void stopAllEffects() = 0;
};

AudioPlayer& audioPlayer();

/// Puts `player` in the place of the real one; null restores that.
void setAudioPlayer(AudioPlayer* player);

} // namespace engine
