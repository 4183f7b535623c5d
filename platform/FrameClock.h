#pragma once

#include <chrono>

namespace platform {

/// Says when the next frame is due and how much time it covers.
class FrameClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    void setInterval(float seconds);
    Time nextFrameTime() const { return due_; }
    /// Begins a frame and returns its seconds. The first frame, and one after a stall such as a
    /// suspended machine, counts as one interval, so that the game goes on where it stopped.
    float tick(Time now);

private:
    Time::duration interval_{};
    Time last_;
    Time due_;
};

} // namespace platform
