#pragma once

#include <memory>
#include <optional>

namespace engine {

class Node;

/// One piece of an action. Only actions/ implements it.
class ActionStep {
public:
    struct Target {
        Node& node;
        /// Turns true when a callback stops the action, for instance by removing the node.
        const bool& isStopped;
    };

    virtual ~ActionStep() = default;

    /// Spends up to `seconds`. Once finished it returns the time left over and is ready to run again.
    virtual std::optional<double> advance(const Target& target, double seconds) = 0;
};

/// Something that a node does over time: made by actions/Actions.h, run by `Node::runAction`.
using Action = std::unique_ptr<ActionStep>;

} // namespace engine
