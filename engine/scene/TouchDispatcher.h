#pragma once

#include "scene/Node.h"

namespace engine {

/// Follows the one finger and tells the nodes that took its touch.
class TouchDispatcher {
public:
    void begin(Node& root, Vec2 world);
    void move(Vec2 world);
    void end(Vec2 world);
    void cancel();
    /// Turns the wheel of the topmost node under the point that has one and is not covered.
    static void wheel(Node& root, Vec2 world, float notches);

    /// Leaves the current touch to `node` alone; it is cancelled for all others that took it.
    void capture(const Node& node);
    /// Cancels the current touch for the nodes that lie beneath `cover` where the touch began, as a
    /// node that has come to take the touches there calls it: what it covers now took a touch that
    /// began before it, and must not act on its end. Ancestors that watch it keep the touch.
    void cancelBeneath(Node& cover);

    /// The nodes that listen at this point, topmost first.
    static std::vector<Handle<>> listenersAt(Node& root, Vec2 world);

private:
    using Phase = std::function<void(const Touch&)> TouchListener::*;

    void tell(const std::vector<Handle<>>& nodes, Phase phase) const;
    void follow(Vec2 world);

    Touch touch_;
    std::vector<Handle<>> takers_;
};

} // namespace engine
