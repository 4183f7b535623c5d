/*
 * Offers a new touch to the listeners under it from front to back, and remembers those that take
 * it as takers_. Moves, the end and a cancellation then go to these takers alone, wherever the
 * finger is, until end() or cancel() empties the list or a capture thins it out. Handlers may
 * change the node tree or the takers while they run, so the methods walk copies and look each
 * listener up again before calling it.
 */
#include "scene/TouchDispatcher.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

void collectListeners(Node& node, Vec2 world, std::vector<Handle<>>& found)
{
    if (!node.isVisible())
        return;
    const bool reachesChildren = !node.clipsChildren() || node.coversWorldPoint(world);
    auto child = node.children().rbegin();
    // With `end` at `child` both loops below are empty, yet the node itself may still be found.
    const auto end = reachesChildren ? node.children().rend() : child;

    // Relies on children being sorted by z-order. With -1, 0 and 2 the order is 2, 0, the node
    // itself, then -1, the reverse of drawing.
    for (; child != end && (*child)->zOrder() >= 0; ++child)
        collectListeners(**child, world, found);
    if (const auto listener = node.touchListener();
        listener && (!listener->covers || listener->covers(world)))
        found.push_back(node.shared_from_this());
    for (; child != end; ++child)
        collectListeners(**child, world, found);
}

/// Once a node has swallowed an event, only its watching ancestors still hear of it.
bool stillHears(const Node& node, const TouchListener& listener, const Node* swallower)
{
    return !swallower || (listener.watchesChildren && node.contains(*swallower));
}

} // namespace

std::vector<Handle<>> TouchDispatcher::listenersAt(Node& root, Vec2 world)
{
    std::vector<Handle<>> found;
    collectListeners(root, world, found);
    return found;
}

void TouchDispatcher::begin(Node& root, Vec2 world)
{
    cancel();
    touch_ = {world, world, world};
    const Node* swallower = nullptr;
    for (const auto& node : listenersAt(root, world)) {
        const auto listener = node->touchListener();
        // A handler called earlier in this loop may have removed the listener or taken the node
        // off the stage.
        if (!listener || !node->isOnStage() || !stillHears(*node, *listener, swallower))
            continue;
        if (listener->began && !listener->began(touch_))
            continue;
        takers_.push_back(node);
        if (listener->swallows)
            swallower = node.get();
    }
}

void TouchDispatcher::move(Vec2 world)
{
    follow(world);
    // Outermost first, so that a list captures a drag before its row acts on it.
    for (const auto& node : std::vector(takers_.rbegin(), takers_.rend())) {
        // A handler told before this one may have captured the touch, and a loser must not hear of
        // a move after its cancellation.
        if (std::find(takers_.begin(), takers_.end(), node) != takers_.end())
            tell({node}, &TouchListener::moved);
    }
}

void TouchDispatcher::end(Vec2 world)
{
    follow(world);
    // The list is emptied before anyone is told, so a handler that calls cancel() does not reach
    // these takers a second time.
    tell(std::exchange(takers_, {}), &TouchListener::ended);
}

void TouchDispatcher::cancel()
{
    tell(std::exchange(takers_, {}), &TouchListener::cancelled);
}

void TouchDispatcher::capture(const Node& node)
{
    std::vector<Handle<>> losers;
    // Keeps `node` only if it had taken the touch already; otherwise every taker loses it.
    for (auto& taker : std::exchange(takers_, {}))
        (taker.get() == &node ? takers_ : losers).push_back(std::move(taker));
    tell(losers, &TouchListener::cancelled);
}

void TouchDispatcher::cancelBeneath(Node& cover)
{
    if (takers_.empty())
        return;
    Node* root = &cover;
    while (root->parent())
        root = root->parent();
    // Asks at the start of the touch, where the takers were chosen, not where the finger is now.
    const std::vector<Handle<>> listeners = listenersAt(*root, touch_.start);
    const auto coverAt = std::find_if(listeners.begin(), listeners.end(),
                                      [&cover](const Handle<>& node) { return node.get() == &cover; });
    if (coverAt == listeners.end())
        return;

    std::vector<Handle<>> covered;
    std::erase_if(takers_, [&](const Handle<>& taker) {
        const auto listener = taker->touchListener();
        const bool isBeneath = std::find(std::next(coverAt), listeners.end(), taker) != listeners.end();
        // Spares what lies in front of the cover, and an ancestor that watches its children, such
        // as a list around it.
        if (!isBeneath || (listener && stillHears(*taker, *listener, &cover)))
            return false;
        covered.push_back(taker);
        return true;
    });
    // Told only after erase_if is done, as a handler may change takers_ itself.
    tell(covered, &TouchListener::cancelled);
}

void TouchDispatcher::wheel(Node& root, Vec2 world, float notches)
{
    const Node* swallower = nullptr;
    for (const auto& node : listenersAt(root, world)) {
        const auto listener = node->touchListener();
        if (!stillHears(*node, *listener, swallower))
            continue;
        // The first listener with a wheel handler ends the search, whether or not it swallows
        // touches.
        if (listener->wheel)
            return listener->wheel(notches);
        if (listener->swallows)
            swallower = node.get();
    }
}

void TouchDispatcher::tell(const std::vector<Handle<>>& nodes, Phase phase) const
{
    for (const auto& node : nodes) {
        const auto listener = node->touchListener();
        if (listener && node->isOnStage() && (*listener).*phase)
            ((*listener).*phase)(touch_);
    }
}

void TouchDispatcher::follow(Vec2 world)
{
    // Moves from 1 to 4 to 6 give (previous, position) as (1, 4) and then (4, 6); `start` stays at
    // 1.
    touch_.previous = std::exchange(touch_.position, world);
}

} // namespace engine
