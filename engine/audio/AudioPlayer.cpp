/*
 * Keeps the program's one audio player: a `MixerPlayer` unless `setAudioPlayer` has put another in
 * its place.
 */
#include "audio/AudioPlayer.h"

#include "audio/MixerPlayer.h"
#include "base/Service.h"

namespace engine {
namespace {

ReplaceableService<AudioPlayer, MixerPlayer> service;

} // namespace

AudioPlayer& audioPlayer()
{
    return service.get();
}

void setAudioPlayer(AudioPlayer* player)
{
    service.replace(player);
}

} // namespace engine
