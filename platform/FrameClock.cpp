#include "FrameClock.h"

#include <utility>

namespace platform {
namespace {

using Seconds = std::chrono::duration<float>;

constexpr std::chrono::milliseconds longestFrame{250};

} // namespace

void FrameClock::setInterval(float seconds)
{
    interval_ = std::chrono::duration_cast<Time::duration>(Seconds(seconds));
}

float FrameClock::tick(Time now)
{
    // Counting from the last due time keeps the rate exact; frames that were missed are not made up.
    const bool hasMissedAFrame = now > due_ + interval_;
    due_ = (hasMissedAFrame ? now : due_) + interval_;
    const auto elapsed = now - std::exchange(last_, now);
    return Seconds(elapsed > longestFrame ? interval_ : elapsed).count();
}

} // namespace platform
