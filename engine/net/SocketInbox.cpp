/*
 * Queues events under a mutex and raises them on the main thread. The first event added schedules
 * a delivery, and later ones join it until the queue is found empty. A delivery that overruns its
 * time posts another for the rest.
 */
#include "net/SocketInbox.h"

#include "base/MainQueue.h"

#include <chrono>
#include <utility>

namespace engine {
namespace {

/// Real time, not the game's: it is the frame's own length that is being kept short.
constexpr std::chrono::milliseconds timePerFrame{8};

} // namespace

void SocketInbox::add(Kind kind, std::string message)
{
    const std::scoped_lock lock(mutex_);
    items_.push_back({kind, std::move(message)});
    if (!std::exchange(isDeliveryScheduled_, true))
        scheduleDelivery();
}

void SocketInbox::scheduleDelivery()
{
    postToMainThread([inbox = shared_from_this()] { inbox->deliver(); });
}

void SocketInbox::deliver()
{
    const auto deadline = std::chrono::steady_clock::now() + timePerFrame;
    while (const auto item = take()) {
        raise(*item);
        if (std::chrono::steady_clock::now() > deadline)
            return scheduleDelivery();
    }
}

void SocketInbox::raise(const Item& item) const
{
    // Locked anew for each item: the handlers stay alive while one runs, even if it destroys its
    // socket, and the items after it are dropped.
    const auto events = events_.lock();
    if (!events)
        return;
    if (item.kind == Kind::Open && events->onOpen)
        events->onOpen();
    else if (item.kind == Kind::Message && events->onMessage)
        events->onMessage(item.message);
    else if (item.kind == Kind::Close && events->onClose)
        events->onClose();
}

std::optional<SocketInbox::Item> SocketInbox::take()
{
    const std::scoped_lock lock(mutex_);
    if (items_.empty()) {
        // Cleared under the lock that found the queue empty, so an event added next schedules a
        // new delivery.
        isDeliveryScheduled_ = false;
        return std::nullopt;
    }
    Item item = std::move(items_.front());
    items_.pop_front();
    return item;
}

} // namespace engine
