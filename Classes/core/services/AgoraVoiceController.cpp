/*
 * Sets up the voice engine, joins channels as the own player and turns volume reports into
 * notifications. The constructor registers this object as the engine's event handler, and the
 * reports arrive while poll() runs.
 */
#include "core/services/AgoraVoiceController.h"

#include "base/Notifications.h"
#include "core/AppConfig.h"
#include "core/NotificationNames.h"
#include "core/account/PlayerLoginInfo.h"

#include <algorithm>

namespace {

constexpr int MAX_VOLUME = 255;
constexpr int VOLUME_PER_BAR = 51;

/// Any sound at all lights the first bar.
int barsFor(int volume)
{
    // Clamps, then divides rounding up: 0 gives 0, 1 gives 51 / 51 = 1, 51 still gives 1, 52 gives
    // 102 / 51 = 2, and 255 or more gives 5.
    return (std::clamp(volume, 0, MAX_VOLUME) + VOLUME_PER_BAR - 1) / VOLUME_PER_BAR;
}

} // namespace

AgoraVoiceController::AgoraVoiceController()
{
    engine_.setEventHandler(this);
    engine_.configure({.appId = AppConfig::getInstance()->voiceAppId,
                       .primaryMode = 2,
                       .secondaryMode = 1,
                       .parameters = "che.audio.keep.audiosession",
                       .reportIntervalMs = 300,
                       .reportSmoothing = 3});
}

void AgoraVoiceController::joinChannel(std::string key, std::string channel)
{
    engine_.joinChannel({.key = std::move(key),
                         .name = std::move(channel),
                         .info = "extra",
                         .uid = PlayerLoginInfo::getInstance()->getIdx()});
}

void AgoraVoiceController::onAudioVolumeIndication(std::span<const engine::SpeakerVolume> speakers)
{
    // Taking front() of an empty span is undefined, so a report without speakers posts nothing.
    if (speakers.empty())
        return;
    const auto [uid, volume] = speakers.front();
    engine::postNotification(notifications::VOICE_INFO,
                             engine::Value::dictionary({{"uid", uid}, {"volume", barsFor(volume)}}));
}
