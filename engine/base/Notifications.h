#pragma once

#include "base/Value.h"

#include <functional>
#include <memory>
#include <string_view>

namespace engine {

/// Gets the payload of a post. What it changes there, later observers of the same post see.
using Observer = std::function<void(Value& payload)>;

/// Calls every observer of `name`, oldest first, before it returns. Observers may come and go
/// meanwhile: one that has gone is not called, and a new one waits for the next post.
void postNotification(std::string_view name, Value payload = {});

/// How many observers there are, for leak checks.
int liveObserverCount();

/// Observes one notification for as long as it lives. Nodes use `Node::observe`.
class Subscription {
public:
    Subscription(std::string_view name, Observer observer);
    ~Subscription();
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    const std::string& name() const;

    struct Entry;

private:
    std::shared_ptr<Entry> entry_;
};

} // namespace engine
