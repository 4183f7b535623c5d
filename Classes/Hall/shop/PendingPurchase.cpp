#include "Hall/shop/PendingPurchase.h"

#include "Hall/utils/HallApi.h"
#include "core/NotificationNames.h"
#include "core/services/PlatformManager.h"

#include <functional>

namespace {

constexpr int PLATE_GOOGLE_PLAY = 2;
constexpr std::chrono::seconds STORE_OPENING_TIME{2};

} // namespace

PendingPurchase::PendingPurchase()
    : receipts_(notifications::PAY_RESULT, std::bind_front(&PendingPurchase::payResult, this))
{
}

void PendingPurchase::start(unsigned order, const std::string& orderNumber, const std::string& productId)
{
    if (order != latestOrder_ || isStoreOpening())
        return;
    openOrders_.push_back(orderNumber);
    askedAt_ = engine::wallClockNow();
    PlatformManager::getInstance()->quontaPay(productId);
}

bool PendingPurchase::isStoreOpening() const
{
    return askedAt_ && std::chrono::abs(engine::wallClockNow() - *askedAt_) < STORE_OPENING_TIME;
}

void PendingPurchase::payResult(engine::Value& result)
{
    const std::string receipt = result["payReceipt"].asString();
    result.clear();
    if (!seenReceipts_.insert(receipt).second)
        return;
    askedAt_.reset();
    validate({receipt, openOrders_});
}

void PendingPurchase::validate(const Payment& payment)
{
    if (payment.orders.empty())
        return;
    const ApiFields fields{{"plateType", PLATE_GOOGLE_PLAY},
                           {"orderNo", payment.orders.back()},
                           {"purchaseToken", payment.receipt}};
    callApi(calls::VALIDATE_PURCHASE, fields,
            [payment](const ApiAnswer& answer) { getInstance()->payServerCallBack(payment, answer); });
}

void PendingPurchase::payServerCallBack(Payment payment, const ApiAnswer& answer)
{
    if (answer.isSuccess()) {
        std::erase(openOrders_, payment.orders.back());
    } else if (answer.isObject()) {
        payment.orders.pop_back();
        validate(payment);
    }
}
