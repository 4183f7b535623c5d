#pragma once

namespace engine {

class DrawList;
class Scene;

/// How one scene gives way to the next; by default at once.
struct Transition {
    enum class Kind { FlipHorizontally, RotateAndZoom, FadeTilesToTopRight, FadeTilesToBottomLeft };

    Kind kind = Kind::FlipHorizontally;
    float seconds = 0;

    static Transition flipHorizontally(float seconds) { return {Kind::FlipHorizontally, seconds}; }
    static Transition rotateAndZoom(float seconds) { return {Kind::RotateAndZoom, seconds}; }
    static Transition fadeTilesToTopRight(float seconds) { return {Kind::FadeTilesToTopRight, seconds}; }
    static Transition fadeTilesToBottomLeft(float seconds) { return {Kind::FadeTilesToBottomLeft, seconds}; }

    /// Records the two scenes as they look at a `progress` from 0 to 1.
    void record(DrawList& list, Scene& outgoing, Scene& incoming, float progress) const;
};

} // namespace engine
