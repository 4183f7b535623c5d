#pragma once

#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct SpeakerVolume {
    /// The own player is reported as 0.
    int uid = 0;
    /// 0 to 255.
    int volume = 0;
};

/// What a voice engine tells its user, always from inside `poll()`.
class VoiceEventHandler {
public:
    virtual ~VoiceEventHandler() = default;

    virtual void onJoinChannelSuccess(const std::string& /*channel*/, int /*uid*/) {}
    virtual void onLeaveChannel() {}
    virtual void onAudioVolumeIndication(std::span<const SpeakerVolume> /*speakers*/) {}
};

/// The place where a voice service plugs in. This one keeps the channel and the mute state,
/// carries no sound and makes up no volume.
class VoiceEngine {
public:
    /// What a service is told once, before its first channel.
    struct Settings {
        std::string appId;
        /// Two numbers and a text whose meaning is the service's.
        int primaryMode = 0;
        int secondaryMode = 0;
        std::string parameters;
        int reportIntervalMs = 0;
        /// Over how many reports a volume is smoothed.
        int reportSmoothing = 0;
    };

    struct Channel {
        std::string key;
        std::string name;
        std::string info;
        int uid = 0;
    };

    void configure(Settings settings) { settings_ = std::move(settings); }
    void setEventHandler(VoiceEventHandler* handler) { handler_ = handler; }

    /// Leaves the channel that it is in first.
    void joinChannel(Channel channel);
    /// Also forgets who was muted, the own player included: the next table starts afresh.
    void leaveChannel();
    void muteLocalAudio(bool mute) { isLocalMuted_ = mute; }
    void muteRemoteAudio(int uid, bool mute);

    /// Queues a volume report, as the source of sound would.
    void reportVolumes(std::vector<SpeakerVolume> speakers);
    /// Hands the events that wait to the handler, oldest first.
    void poll();

    const Settings& settings() const { return settings_; }
    const std::optional<Channel>& channel() const { return channel_; }
    bool isLocalMuted() const { return isLocalMuted_; }
    bool isRemoteMuted(int uid) const { return mutedUids_.contains(uid); }

private:
    Settings settings_;
    VoiceEventHandler* handler_ = nullptr;
    std::optional<Channel> channel_;
    bool isLocalMuted_ = false;
    std::set<int> mutedUids_;
    std::vector<std::function<void(VoiceEventHandler&)>> events_;
};

} // namespace engine
