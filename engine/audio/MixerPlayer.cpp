#include "audio/MixerPlayer.h"

#include "base/Fault.h"
#include "base/MainQueue.h"
#include "storage/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>

namespace engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
/// About 23 ms: short enough that an effect is heard with its picture.
constexpr int samplesPerBuffer = 1024;
constexpr int effectsAtOnce = 16;
constexpr int forever = -1;
constexpr int anyChannel = -1;

/// Sounds of one kind, each loaded once. One that cannot be loaded is a fault, reported once.
template <class Sound, Sound* (*Load)(const char*), void (*Free)(Sound*)>
class SoundCache {
public:
    Sound* get(const std::filesystem::path& file)
    {
        const auto [entry, isNew] = sounds_.try_emplace(file, nullptr, Free);
        if (isNew) {
            entry->second.reset(Load(file.c_str()));
            if (!entry->second)
                postToMainThread([fault = file.string() + ": " + Mix_GetError()] { reportFault(fault); });
        }
        return entry->second.get();
    }

private:
    std::map<std::filesystem::path, std::unique_ptr<Sound, void (*)(Sound*)>> sounds_;
};

} // namespace

/// What is loaded into the open device.
class MixerPlayer::Device {
public:
    SoundCache<Mix_Music, Mix_LoadMUS, Mix_FreeMusic> music;
    SoundCache<Mix_Chunk, Mix_LoadWAV, Mix_FreeChunk> effects;
};

// SDL's subsystems are started and stopped on the main thread only.
MixerPlayer::MixerPlayer() : hasDriver_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
{
    if (hasDriver_)
        worker_ = std::jthread([this](std::stop_token stop) { work(stop); });
}

MixerPlayer::~MixerPlayer()
{
    worker_ = {};
    if (hasDriver_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerPlayer::preloadMusic(const std::string& path)
{
    give([file = packagedPath(path)](Device& device) { device.music.get(file); });
}

void MixerPlayer::playMusic(const std::string& path, bool loop)
{
    give([file = packagedPath(path), loop](Device& device) {
        if (Mix_Music* music = device.music.get(file))
            Mix_PlayMusic(music, loop ? forever : 1);
    });
}

void MixerPlayer::stopMusic()
{
    give([](Device&) { Mix_HaltMusic(); });
}

void MixerPlayer::preloadEffect(const std::string& path)
{
    give([file = packagedPath(path)](Device& device) { device.effects.get(file); });
}

void MixerPlayer::playEffect(const std::string& path)
{
    give([file = packagedPath(path)](Device& device) {
        if (Mix_Chunk* effect = device.effects.get(file))
            Mix_PlayChannel(anyChannel, effect, 0);
    });
}

void MixerPlayer::stopAllEffects()
{
    give([](Device&) { Mix_HaltChannel(anyChannel); });
}

void MixerPlayer::give(Order order)
{
    if (!hasDriver_)
        return;
    const std::scoped_lock lock(mutex_);
    orders_.push_back(std::move(order));
    ordersChanged_.notify_one();
}

MixerPlayer::Order MixerPlayer::awaitOrder(std::stop_token stop)
{
    std::unique_lock lock(mutex_);
    ordersChanged_.wait(lock, stop, [this] { return !orders_.empty(); });
    if (stop.stop_requested())
        return {};
    Order order = std::move(orders_.front());
    orders_.pop_front();
    return order;
}

void MixerPlayer::work(std::stop_token stop)
{
    if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, stereo, samplesPerBuffer) == 0) {
        Mix_AllocateChannels(effectsAtOnce);
        {
            Device device;
            while (const Order order = awaitOrder(stop))
                order(device);
        }
        Mix_CloseAudio();
        Mix_Quit();
    }
    while (awaitOrder(stop)) {
        // There is nothing to play on.
    }
    // SDL frees its error buffer by itself only on threads that it has started.
    SDL_TLSCleanup();
}

} // namespace engine
