/*
 * Computes a scroll offset frame by frame. `hold`, `dragBy` and `release` record what the finger
 * does, and `advance` then picks one motion: measuring the drag, gliding, springing back or
 * coasting. They share the offset and the velocity, so the speed measured in a drag carries on
 * into the coasting or the spring.
 */
#include "ui/ScrollMotion.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Rates are those of exponential decay, in 1/s, so that the motion is the same at any frame rate.
constexpr float FRICTION_RATE = 2.6F;
constexpr float SPRING_RATE = 16;
constexpr float SPEED_FORGETTING_RATE = 30;

constexpr float TOP_SPEED = 6000;
constexpr float FLYING_SPEED = 150;
constexpr float RESTING_SPEED = 12;
constexpr float RESTING_OVERSHOOT = 0.5F;
/// The share of a drag that counts beyond an end.
constexpr float STRETCH = 0.4F;

} // namespace

void ScrollMotion::setLimit(float limit)
{
    const bool shrinks = limit < limit_;
    limit_ = std::max(0.0F, limit);
    // While held, the offset may stay beyond the new end; the spring brings it back after the
    // release.
    if (shrinks && !isHeld_)
        offset_ = withinEnds(offset_);
}

float ScrollMotion::withinEnds(float offset) const
{
    return std::clamp(offset, 0.0F, limit_);
}

void ScrollMotion::glideTo(float offset, float seconds)
{
    velocity_ = 0;
    glide_.reset();
    if (seconds > 0 && !isHeld_)
        glide_ = Glide{offset_, withinEnds(offset), seconds};
    else
        offset_ = withinEnds(offset);
}

void ScrollMotion::hold()
{
    isHeld_ = true;
    velocity_ = draggedThisFrame_ = 0;
    glide_.reset();
}

void ScrollMotion::dragBy(float distance)
{
    // Undoes the stretch to find where the finger would be, adds the move and stretches again.
    // With a limit of 100, dragging 50 on from the end gives 150 and so an offset of 120; 10 more
    // give 160 and 124.
    const float fingerOffset = withinEnds(offset_) + overshoot() / STRETCH + distance;
    const float inside = withinEnds(fingerOffset);
    const float reached = bounces_ ? inside + (fingerOffset - inside) * STRETCH : inside;
    draggedThisFrame_ += reached - std::exchange(offset_, reached);
}

bool ScrollMotion::isFlying() const
{
    return std::abs(velocity_) > FLYING_SPEED && overshoot() == 0;
}

void ScrollMotion::advance(float seconds)
{
    if (seconds <= 0)
        return;
    // A drag let go before this frame still has to be measured, or a quick flick would lose its
    // speed.
    if (isHeld_ || draggedThisFrame_ != 0)
        measureDrag(seconds);
    else if (glide_)
        glide(seconds);
    else if (overshoot() != 0)
        springBack(seconds);
    else
        coast(seconds);
}

void ScrollMotion::measureDrag(float seconds)
{
    const float speed = std::clamp(std::exchange(draggedThisFrame_, 0.0F) / seconds, -TOP_SPEED, TOP_SPEED);
    // Blends the frame's speed with the earlier one, which keeps a weight of about 0.61 at 1/60 s.
    // A finger that rests before it lifts adds speeds of 0, so the throw dies away.
    velocity_ = std::lerp(speed, velocity_, std::exp(-SPEED_FORGETTING_RATE * seconds));
}

void ScrollMotion::glide(float seconds)
{
    glide_->elapsed += seconds;
    const float remaining = std::max(0.0F, 1 - glide_->elapsed / glide_->seconds);
    // The cubed remainder slows the end: halfway through the time, 87.5 percent of the way is
    // done. The target is clamped again because the limit may have shrunk since.
    offset_ = std::lerp(withinEnds(glide_->to), glide_->from, remaining * remaining * remaining);
    if (remaining == 0)
        glide_.reset();
}

void ScrollMotion::coast(float seconds)
{
    const float slowed = velocity_ * std::exp(-FRICTION_RATE * seconds);
    // The exact distance covered under exponential decay, so it does not depend on the frame rate.
    // Slowing from 520 to 260 points a second covers 100 points.
    offset_ += (velocity_ - slowed) / FRICTION_RATE;
    velocity_ = std::abs(slowed) < RESTING_SPEED ? 0 : slowed;
    // Clamps the offset to the end and clears the velocity.
    if (!bounces_ && overshoot() != 0)
        glideTo(offset_);
}

void ScrollMotion::springBack(float seconds)
{
    // A critically damped spring, solved exactly, so that a long frame cannot make it swing.
    const float end = withinEnds(offset_);
    const float decay = std::exp(-SPRING_RATE * seconds);
    const float drift = velocity_ + SPRING_RATE * overshoot();
    const float beyond = (overshoot() + drift * seconds) * decay;
    velocity_ = (velocity_ - SPRING_RATE * drift * seconds) * decay;
    offset_ = end + beyond;
    // Both must be small, as a fast pass through the end is no rest. `glideTo` then lands exactly
    // on the end, which `isAtRest` needs.
    if (std::abs(beyond) < RESTING_OVERSHOOT && std::abs(velocity_) < RESTING_SPEED)
        glideTo(end);
}

} // namespace engine
