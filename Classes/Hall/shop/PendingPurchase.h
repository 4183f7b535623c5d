#pragma once

#include "base/Notifications.h"
#include "base/Service.h"
#include "base/WallClock.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

class ApiAnswer;

/// The purchases from the shop, from the buy tap to the server's taking the receipt. They outlive
/// the shop, because a player who has paid must get the goods, but not the run.
///
/// The store sells one pack at a time, its receipt names no order, and it never reports a
/// cancellation. So this is the whole rule:
/// - Of the orders asked for, only the one asked for last goes on to the store once the server has
///   accepted it: a quick second tap means the player has changed their mind.
/// - While the store is opening, 2 s from being asked unless it answers sooner, no
///   other order goes on, since the player can still tap the shop until the store covers it.
/// - A receipt is offered for the newest open order, and for an older one only if the server refuses
///   it there. An order stays open until the server takes a receipt for it.
class PendingPurchase {
public:
    static PendingPurchase* getInstance() { return engine::lazyService(m_instance); }

    PendingPurchase();

    /// Called as an order is asked for; what it returns goes to `start` with the server's answer.
    unsigned askOrder() { return ++latestOrder_; }
    /// Opens the store on the product, if `order` was asked for last and the store is not opening.
    void start(unsigned order, const std::string& orderNumber, const std::string& productId);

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

    unsigned latestOrder_ = 0;
    /// Oldest first. An order stays until the server has taken a receipt for it.
    std::vector<std::string> openOrders_;
    std::set<std::string> seenReceipts_;
    /// When the store was last asked, unless it has answered since.
    std::optional<engine::WallTime> askedAt_;
    engine::Subscription receipts_;
};
