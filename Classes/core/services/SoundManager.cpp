/*
 * Gates every sound request by two flags and hands the permitted ones to the audio player. The
 * flags come from the key-value store when the object is built, and each setter writes its flag
 * back at once. The constructor also preloads all files in the two tables, and a play call turns
 * its enum value into an index into the same tables.
 */
#include "core/services/SoundManager.h"

#include "audio/AudioPlayer.h"
#include "storage/KeyValueStore.h"

#include <array>

using engine::audioPlayer;
using engine::store;

namespace {

constexpr const char* MUSIC_SWITCH = "music_switch";
constexpr const char* EFFECT_SWITCH = "effect_switch";

/// By `MusicName` and by `EffectName`.
constexpr std::array MUSIC_FILES{"bgm_hall.mp3"};
// The order must follow the enum: DICE_ROLL is 2 and so plays "Sounds/dice_roll.mp3". `at` throws
// for an enumerator without a file.
constexpr std::array EFFECT_FILES{"click.mp3",     "chess_move.mp3", "dice_roll.mp3",
                                  "pass.mp3",      "round_end.mp3",  "cheer.mp3",
                                  "fill_card.mp3", "play_card.mp3",  "select.mp3"};

std::string pathOf(const char* file)
{
    return std::string("Sounds/") + file;
}

void storeSwitch(const char* key, bool on)
{
    store().setBool(key, on);
    store().flush();
}

} // namespace

SoundManager::SoundManager()
    : isMusicOn_(store().getBool(MUSIC_SWITCH, true)), areEffectsOn_(store().getBool(EFFECT_SWITCH, true))
{
    for (const char* file : MUSIC_FILES)
        audioPlayer().preloadMusic(pathOf(file));
    for (const char* file : EFFECT_FILES)
        audioPlayer().preloadEffect(pathOf(file));
}

void SoundManager::playMusic(MusicName name, bool loop)
{
    if (isMusicOn_)
        audioPlayer().playMusic(pathOf(MUSIC_FILES.at(static_cast<std::size_t>(name))), loop);
}

void SoundManager::stopMusic()
{
    audioPlayer().stopMusic();
}

void SoundManager::playEffect(EffectName name)
{
    // The switch is asked only here, when an effect starts, so `setEffectSwitch` has to stop those
    // already playing.
    if (areEffectsOn_)
        audioPlayer().playEffect(pathOf(EFFECT_FILES.at(static_cast<std::size_t>(name))));
}

void SoundManager::setMusicSwitch(bool on)
{
    isMusicOn_ = on;
    storeSwitch(MUSIC_SWITCH, on);
    stopMusic();
}

void SoundManager::setEffectSwitch(bool on)
{
    areEffectsOn_ = on;
    storeSwitch(EFFECT_SWITCH, on);
    audioPlayer().stopAllEffects();
}
