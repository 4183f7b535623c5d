#pragma once

#include <optional>

namespace engine {

/// How far a view is scrolled along its one axis, from 0 to a limit: it follows a drag, coasts when
/// let go, and springs back from beyond either end.
class ScrollMotion {
public:
    float offset() const { return offset_; }
    float limit() const { return limit_; }
    void setLimit(float limit);
    /// Whether it may be pulled or thrown beyond its ends.
    void setBounces(bool bounces) { bounces_ = bounces; }

    /// Eases to `offset`, or to the nearer end if that lies beyond; at once without `seconds`.
    void glideTo(float offset, float seconds = 0);
    /// Where a glide will end; otherwise where it is.
    float destination() const { return glide_ ? glide_->to : offset_; }

    /// A finger stops it, drags it and lets it go at the speed that it had.
    void hold();
    void dragBy(float distance);
    void release() { isHeld_ = false; }

    void advance(float seconds);
    bool isAtRest() const { return !isHeld_ && !glide_ && velocity_ == 0 && overshoot() == 0; }
    /// Whether it coasts too fast for a touch to be meant for a row.
    bool isFlying() const;

private:
    struct Glide {
        float from;
        float to;
        float seconds;
        float elapsed = 0;
    };

    float withinEnds(float offset) const;
    float overshoot() const { return offset_ - withinEnds(offset_); }
    void measureDrag(float seconds);
    void glide(float seconds);
    void coast(float seconds);
    void springBack(float seconds);

    float offset_ = 0;
    float limit_ = 0;
    /// In points a second.
    float velocity_ = 0;
    float draggedThisFrame_ = 0;
    bool bounces_ = true;
    bool isHeld_ = false;
    std::optional<Glide> glide_;
};

} // namespace engine
