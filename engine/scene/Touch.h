#pragma once

#include "base/Geometry.h"

#include <functional>

namespace engine {

/// The finger, in world points.
struct Touch {
    Vec2 position;
    Vec2 previous;
    Vec2 start;
};

/// How a node takes touches. Every function is optional. A new touch is offered to what is drawn on
/// top first, and never to a node that is hidden or clipped away at that point.
struct TouchListener {
    /// Whether the node lies under this world point. Without it, the node covers the whole screen.
    std::function<bool(Vec2 world)> covers;
    /// Returns whether the node takes the touch. Without it, the node takes every touch it covers.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    /// In place of `ended`, when another node captures the touch or the scene changes.
    std::function<void(const Touch&)> cancelled;
    /// Positive notches turn the wheel away from the user.
    std::function<void(float notches)> wheel;
    /// A touch that it takes reaches nothing beneath it.
    bool swallows = true;
    /// It is also offered the touches that its descendants swallow, as a list is those of its rows.
    bool watchesChildren = false;
};

} // namespace engine
