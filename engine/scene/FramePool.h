#pragma once

#include "scene/Node.h"

namespace engine {

/// Holds the nodes that are new or just removed, so that none dies in the middle of a frame.
class FramePool {
public:
    static FramePool& instance();
    ~FramePool() { drain(); }

    void keep(Handle<> node) { nodes_.push_back(std::move(node)); }
    /// Ends the frame for them.
    void drain();

private:
    std::vector<Handle<>> nodes_;
};

} // namespace engine
