#pragma once

#include "base/Notifications.h"
#include "base/Service.h"

#include <optional>
#include <string>

/// The order that the player is paying at the store. It outlives the shop, because a player who has
/// paid must get the goods, but not the run.
class PendingPurchase {
public:
    static PendingPurchase* getInstance() { return engine::lazyService(m_instance); }

    /// Opens the store on the product, and has its receipt validated against the order. The store
    /// never reports a cancellation, so an earlier purchase that is still open counts as cancelled.
    void start(const std::string& orderNumber, const std::string& productId);

private:
    void payResult(const std::string& orderNumber, engine::Value& result);

    static inline PendingPurchase* m_instance = nullptr;

    std::optional<engine::Subscription> awaitedReceipt_;
};
