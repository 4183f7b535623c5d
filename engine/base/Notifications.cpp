/*
 * Subscriptions put shared entries into one process-wide list, and a post copies the matching ones
 * before it calls any. The copy keeps the loop valid while observers subscribe or leave, and its
 * shared pointers keep a departing observer's function alive until the post ends.
 */
#include "base/Notifications.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace engine {

struct Subscription::Entry {
    std::string name;
    Observer observer;
    bool isActive = true;
};

namespace {

using Entries = std::vector<std::shared_ptr<Subscription::Entry>>;

Entries& entries()
{
    // Never destroyed, because a subscription may outlive every other static object.
    static auto& all = *new Entries;
    return all;
}

} // namespace

Subscription::Subscription(std::string_view name, Observer observer)
    : entry_(std::make_shared<Entry>(Entry{std::string(name), std::move(observer)}))
{
    entries().push_back(entry_);
}

Subscription::~Subscription()
{
    // Erasing the entry is not enough: a post under way may still hold it in its copy, and only
    // this flag makes that post skip it.
    entry_->isActive = false;
    std::erase(entries(), entry_);
}

const std::string& Subscription::name() const
{
    return entry_->name;
}

void postNotification(std::string_view name, Value payload)
{
    Entries audience;
    std::copy_if(entries().begin(), entries().end(), std::back_inserter(audience),
                 [name](const auto& entry) { return entry->name == name; });
    for (const auto& entry : audience) {
        if (entry->isActive)
            entry->observer(payload);
    }
}

int liveObserverCount()
{
    return static_cast<int>(entries().size());
}

} // namespace engine
