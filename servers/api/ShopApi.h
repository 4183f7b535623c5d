#pragma once

#include "Backend.h"
#include "api/Answer.h"
#include "api/Form.h"
#include "hall/Catalogue.h"

#include <set>

namespace standin {

/// Orders and their payment. It takes the desktop host's test purchases, and no money.
class ShopApi {
public:
    explicit ShopApi(Backend& backend) : backend_(backend) {}

    /// Answers with the order's number, if the order describes a pack exactly as the hall lists it.
    Answer placeOrder(int playerId, const Form& form);
    /// Hands over the pack, once, for a purchase of that very product.
    Answer validatePurchase(int playerId, const Form& form);

private:
    struct Order {
        int playerId;
        const Pack* pack;
    };

    Backend& backend_;
    std::map<std::string, Order> unpaid_;
    std::set<std::string> usedPurchases_;
    int ordersPlaced_ = 0;
};

} // namespace standin
