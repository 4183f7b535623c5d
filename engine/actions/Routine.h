#pragma once

#include "actions/Action.h"

namespace engine {

/// A handle on a running action or timer. It is safe to use, or to drop, at any time.
class Routine {
public:
    Routine() = default;

    /// Lets `action` run on `owner` in every frame that finds the owner on the stage.
    static Routine start(Node& owner, Action action);
    /// Gives one frame's time to every routine, oldest first. Routines started meanwhile wait a frame.
    static void advanceAll(float seconds);

    bool isRunning() const;
    void stop();

    struct State;

private:
    std::weak_ptr<State> state_;
};

} // namespace engine
