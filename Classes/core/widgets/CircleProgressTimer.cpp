/*
 * Empties a ring by one percent at a time, in steps whose length is fixed when the ring is made:
 * 15 seconds give 100 steps of 0.15.
 */
#include "core/widgets/CircleProgressTimer.h"

namespace {

/// One for each percent.
constexpr int STEPS = 100;
constexpr int OPACITY = 120;

} // namespace

CircleProgressTimer* CircleProgressTimer::createWithSpAndTime(const std::string& picture, float seconds)
{
    return build<CircleProgressTimer>(&CircleProgressTimer::initWithSpAndTime, picture, seconds);
}

bool CircleProgressTimer::initWithSpAndTime(const std::string& picture, float seconds)
{
    if (!setFile(picture))
        return false;
    stepSeconds_ = seconds / STEPS;
    setReverseDirection(true);
    setOpacity(OPACITY).setVisible(false);
    return true;
}

void CircleProgressTimer::countdownStart()
{
    // Without this, a restart would leave the earlier countdown running too, and the ring would
    // empty twice as fast.
    stopAllActions();
    setPercentage(STEPS);
    setVisible(true);
    const auto tick = [this] { setPercentage(percentage() - 1); };
    // The delay precedes each tick, so the ring reaches 0 only when the full time is over.
    runAction(act::repeat(act::sequence(act::delay(stepSeconds_), act::call(tick)), STEPS));
}

void CircleProgressTimer::countdownEnd()
{
    stopAllActions();
    setPercentage(0);
    setVisible(false);
}
