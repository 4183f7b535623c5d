#pragma once

#include "base/Service.h"
#include "voice/VoiceEngine.h"

/// The voice channel of a game room. It turns the engine's volume reports into
/// notifications::VOICE_INFO, for the first speaker of each.
class AgoraVoiceController : private engine::VoiceEventHandler {
public:
    static AgoraVoiceController* getInstance() { return engine::lazyService(m_instance); }

    AgoraVoiceController();

    /// Joins as the own player.
    void joinChannel(std::string key, std::string channel);
    void leaveChannel() { engine_.leaveChannel(); }
    /// Whether the others hear the own microphone.
    void setLocalVoiceStatus(bool on) { engine_.muteLocalAudio(!on); }
    void setPlayerVoiceStatus(int uid, bool mute) { engine_.muteRemoteAudio(uid, mute); }
    /// Delivers the engine's events; a table calls it in every frame.
    void poll() { engine_.poll(); }

    engine::VoiceEngine& voiceEngine() { return engine_; }

private:
    void onAudioVolumeIndication(std::span<const engine::SpeakerVolume> speakers) override;

    static inline AgoraVoiceController* m_instance = nullptr;

    engine::VoiceEngine engine_;
};
