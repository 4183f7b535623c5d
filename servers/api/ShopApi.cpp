/*
 * Sells packs in two steps that must come in order: placeOrder() keeps an unpaid order under a new
 * number, and validatePurchase() matches it with a purchase token and credits the pack. Orders and
 * used tokens live in this object's memory, not in the account.
 */
#include "api/ShopApi.h"

#include "common/Refusal.h"

namespace standin {

namespace {

/// The client's number for the platform's store, as `payType` and as `plateType`.
constexpr int STORE = 2;
constexpr int PAID_WITH_MONEY = 9;
constexpr char PURCHASE_PREFIX[] = "test-purchase-";

} // namespace

Answer ShopApi::placeOrder(int playerId, const Form& form)
{
    const Pack* pack = findPack(static_cast<int>(form.number("productId")));
    require(pack, "productId is unknown");
    form.expect("productName", pack->name());
    form.expect("productType", static_cast<int>(pack->currency));
    form.expect("count", pack->amount);
    form.expect("amount", pack->priceInCents);
    form.expect("spentType", PAID_WITH_MONEY);
    form.expect("payType", STORE);
    form.expect("thirdPartyId", pack->productId());

    // The counter keeps orders placed within the same second apart, as in "1000-1" and "1000-2".
    const std::string number = std::to_string(backend_.now()) + '-' + std::to_string(++ordersPlaced_);
    unpaid_[number] = {playerId, pack};
    return {number};
}

Answer ShopApi::validatePurchase(int playerId, const Form& form)
{
    form.expect("plateType", STORE);
    const auto order = unpaid_.find(form.text("orderNo"));
    // Another player's order gets the same answer as an unknown one.
    require(order != unpaid_.end() && order->second.playerId == playerId,
            "orderNo is no unpaid order of this player");

    const Pack& pack = *order->second.pack;
    const std::string& purchase = form.text("purchaseToken");
    require(purchase.starts_with(PURCHASE_PREFIX + pack.productId() + '-'),
            "purchaseToken is not for the order's product");
    // Inserting both tests and records the token. It comes after the other checks, so a token
    // refused for the wrong product is not marked as used.
    require(usedPurchases_.insert(purchase).second, "purchaseToken has been used");
    // Erasing ends the order, so its number cannot be paid twice. `pack` refers to the pack itself
    // and not to the erased entry, so it can still be used below.
    unpaid_.erase(order);

    // The pack's currency picks which of the two balances grows.
    Account& account = backend_.accounts.edit(playerId);
    (pack.currency == Pack::Currency::COINS ? account.coins : account.diamonds) += pack.amount;
    account.hasPurchased = true;
    backend_.log.note("shop", "player " + std::to_string(playerId) + " has bought " + pack.name());
    return {};
}

} // namespace standin
