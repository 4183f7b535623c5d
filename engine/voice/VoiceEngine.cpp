/*
 * Keeps the current channel and the mutes, and queues what happens as functions that `poll` later
 * calls with the handler. Joining while in a channel leaves it first, so the handler hears of the
 * leave before the join.
 */
#include "voice/VoiceEngine.h"

#include <utility>

namespace engine {

void VoiceEngine::joinChannel(Channel channel)
{
    if (channel_)
        leaveChannel();
    events_.emplace_back([name = channel.name, uid = channel.uid](VoiceEventHandler& handler) {
        handler.onJoinChannelSuccess(name, uid);
    });
    channel_ = std::move(channel);
}

void VoiceEngine::leaveChannel()
{
    isLocalMuted_ = false;
    mutedUids_.clear();
    if (!std::exchange(channel_, std::nullopt))
        return;
    events_.clear(); // they speak of a channel that is over
    events_.emplace_back([](VoiceEventHandler& handler) { handler.onLeaveChannel(); });
}

void VoiceEngine::muteRemoteAudio(int uid, bool mute)
{
    if (mute)
        mutedUids_.insert(uid);
    else
        mutedUids_.erase(uid);
}

void VoiceEngine::reportVolumes(std::vector<SpeakerVolume> speakers)
{
    events_.emplace_back([speakers = std::move(speakers)](VoiceEventHandler& handler) {
        handler.onAudioVolumeIndication(speakers);
    });
}

void VoiceEngine::poll()
{
    // The queue is emptied before the first call, so a handler may join or leave from inside one;
    // what it queues waits for the next poll.
    for (const auto& event : std::exchange(events_, {})) {
        if (handler_)
            event(*handler_);
    }
}

} // namespace engine
