#pragma once

#include "base/Notifications.h"
#include "base/Service.h"
#include "base/WallClock.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

class ApiAnswer;

/// The orders that have gone to the store. They outlive the shop, because a player who has paid must
/// get the goods, but not the run.
///
/// A receipt names no order, and the store never reports a cancellation. So a receipt is offered for
/// the newest open order, and for an older one only if the server refuses it there.
class PendingPurchase {
public:
    static PendingPurchase* getInstance() { return engine::lazyService(m_instance); }

    PendingPurchase();

    /// Opens the store on the product, unless it is just opening on another one.
    void start(const std::string& orderNumber, const std::string& productId);

private:
    /// A receipt with the orders that it may be for, oldest first.
    struct Payment {
        std::string receipt;
        std::vector<std::string> orders;
    };

    bool isStoreOpening() const;
    void payResult(engine::Value& result);
    void validate(const Payment& payment);
    void payServerCallBack(Payment payment, const ApiAnswer& answer);

    static inline PendingPurchase* m_instance = nullptr;

    /// Oldest first. An order stays until the server has taken a receipt for it.
    std::vector<std::string> openOrders_;
    std::set<std::string> seenReceipts_;
    /// When the store was last asked, unless it has answered since.
    std::optional<engine::WallTime> askedAt_;
    engine::Subscription receipts_;
};
