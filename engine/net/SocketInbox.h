#pragma once

#include "net/WebSocket.h"

#include <deque>
#include <mutex>
#include <optional>

namespace engine {

/// Carries one socket's events from the network thread to the main thread, in order. A flood of them
/// is spread over frames, so that none grows long: each frame delivers for at most 8 ms of real time,
/// not of the game's clock, which a test replaces.
class SocketInbox : public std::enable_shared_from_this<SocketInbox> {
public:
    enum class Kind { Open, Message, Close };

    /// The events stay their owner's, on the main thread; once it lets them go, nothing is delivered.
    explicit SocketInbox(std::weak_ptr<const WebSocket::Events> events) : events_(std::move(events)) {}

    /// Safe on any thread.
    void add(Kind kind, std::string message = {});

private:
    struct Item {
        Kind kind;
        std::string message;
    };

    void scheduleDelivery();
    void deliver();
    void raise(const Item& item) const;
    std::optional<Item> take();

    const std::weak_ptr<const WebSocket::Events> events_;
    std::mutex mutex_;
    std::deque<Item> items_;
    bool isDeliveryScheduled_ = false;
};

} // namespace engine
