#pragma once

#include "scene/Node.h"

#include <optional>

namespace engine {

/// Makes a node a control. A tap is a touch that begins and ends in its touch area; a control that
/// is hidden, disabled or clipped away takes none.
class Tappable {
public:
    Tappable(const Tappable&) = delete;
    Tappable& operator=(const Tappable&) = delete;

    /// Replaces the tap handler. It also switches touch on, unless `setTouchEnabled` has been called.
    void onClick(std::function<void()> handler) { onClick_ = std::move(handler); }

    bool isEnabled() const { return isEnabled_; }
    /// A disabled control takes no touch and looks it.
    void setEnabled(bool enabled);
    bool isTouchEnabled() const { return isTouchEnabled_.value_or(onClick_ != nullptr); }
    /// Switches touch on or off and leaves the look alone.
    void setTouchEnabled(bool enabled);
    /// With false, its touches also reach what lies beneath. The rows of a list scroll either way.
    void setSwallowsTouches(bool swallows);
    /// Widens the touch area about its centre, which `shift` moves. The area is never smaller than
    /// the node.
    void setTouchSize(Size size, Vec2 shift = {})
    {
        touchSize_ = size;
        touchShift_ = shift;
    }
    /// Whether a finger is down on it.
    bool isPressed() const { return isPressed_; }

protected:
    explicit Tappable(Node& node);
    virtual ~Tappable() = default;

    bool touchAreaCovers(Vec2 world) const;
    /// Lets go of a touch whose end will not be heard, as when the node leaves the stage.
    void dropTouch();

    virtual void onEnabledChanged() {}
    virtual void onPressChanged() {}
    /// The finger has come down or moved, inside the touch area or not.
    virtual void onFinger(Vec2 /*world*/) {}
    /// Runs just before the tap handler.
    virtual void onTap(Vec2 /*world*/) {}

private:
    void listen(bool swallows);
    void follow(const Touch& touch);
    void finish(const Touch& touch);
    void setPressed(bool pressed);

    Node& node_;
    std::function<void()> onClick_;
    Size touchSize_;
    Vec2 touchShift_;
    std::optional<bool> isTouchEnabled_;
    bool isEnabled_ = true;
    bool hasTouch_ = false;
    bool isPressed_ = false;
};

} // namespace engine
