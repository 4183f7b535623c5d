/*
 * Joins a voice channel on request and leaves it in onExit.
 */
#include "Games/common/RoomVoice.h"

#include "core/services/AgoraVoiceController.h"

#include <utility>

void RoomVoice::join(const std::string& token, const std::string& channel)
{
    // A second join changes the channel without adding a second poll per frame.
    if (!std::exchange(isPolling_, true))
        everyFrame([](float) { AgoraVoiceController::getInstance()->poll(); });
    AgoraVoiceController::getInstance()->joinChannel(token, channel);
}

void RoomVoice::onExit()
{
    AgoraVoiceController::getInstance()->leaveChannel();
}
