#include "Hall/shop/PendingPurchase.h"

#include "Hall/utils/HallApi.h"
#include "core/NotificationNames.h"
#include "core/services/PlatformManager.h"

namespace {

constexpr int PLATE_GOOGLE_PLAY = 2;

} // namespace

void PendingPurchase::start(const std::string& orderNumber, const std::string& productId)
{
    awaitedReceipt_.emplace(notifications::PAY_RESULT,
                            [this, orderNumber](engine::Value& result) { payResult(orderNumber, result); });
    PlatformManager::getInstance()->quontaPay(productId);
}

void PendingPurchase::payResult(const std::string& orderNumber, engine::Value& result)
{
    callApi(calls::VALIDATE_PURCHASE, {{"plateType", PLATE_GOOGLE_PLAY},
                                       {"orderNo", orderNumber},
                                       {"purchaseToken", result["payReceipt"].asString()}});
    result.clear();
    awaitedReceipt_.reset();
}
