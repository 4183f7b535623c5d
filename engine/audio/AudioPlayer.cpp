#include "audio/AudioPlayer.h"

#include "audio/MixerPlayer.h"
#include "base/Service.h"

namespace engine {
namespace {

MixerPlayer* real = nullptr;
AudioPlayer* replacement = nullptr;

} // namespace

AudioPlayer& audioPlayer()
{
    return replacement ? *replacement : *lazyService(real);
}

void setAudioPlayer(AudioPlayer* player)
{
    replacement = player;
}

} // namespace engine
