#pragma once

#include "audio/AudioPlayer.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// Plays through SDL's mixer. Opening the device and decoding take longer than a frame, so every call
/// becomes an order to a worker thread, which carries them out in turn.
class MixerPlayer : public AudioPlayer {
public:
    MixerPlayer();
    ~MixerPlayer() override;

    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void preloadEffect(const std::string& path) override;
    void playEffect(const std::string& path) override;
    void stopAllEffects() override;

private:
    class Device;
    using Order = std::function<void(Device&)>;

    void give(Order order);
    /// Empty once the thread is to stop.
    Order awaitOrder(std::stop_token stop);
    void work(std::stop_token stop);

    const bool hasDriver_;
    std::mutex mutex_;
    std::condition_variable_any ordersChanged_;
    std::deque<Order> orders_;
    std::jthread worker_;
};

} // namespace engine
