/*
 * Answers the game's calls into Java from plain fields and records what was asked for. Each Java
 * object that the game requests is a thin proxy for the one fake, so calls through different
 * objects end up in the same lists. Results go back to the game as notifications, when the test
 * says so.
 */
#include "support/FakeActivity.h"

#include "base/Notifications.h"
#include "core/NotificationNames.h"
#include "jni/JavaObject.h"

using namespace engine;

namespace {

class ActivityObject final : public JavaObject {
public:
    explicit ActivityObject(FakeActivity& activity) : activity_(activity) {}

    // The method's name is ignored: any question for a string gets the device id, and any for a
    // number the language.
    std::string callString(const std::string&) override { return activity_.deviceId; }
    int callInt(const std::string&) override { return activity_.language; }
    void callVoid(const std::string& method) override { activity_.calls.push_back(method); }
    void callVoid(const std::string&, const std::string& product) override
    {
        activity_.purchases.push_back(product);
    }

private:
    FakeActivity& activity_;
};

} // namespace

FakeActivity::FakeActivity()
{
    // The source holds a bare pointer to this fake, so the destructor has to take it away again.
    setJavaObjectSource([this] { return std::make_unique<ActivityObject>(*this); });
}

FakeActivity::~FakeActivity()
{
    setJavaObjectSource({});
}

void FakeActivity::completeFacebookLogin(const std::string& name)
{
    postNotification(notifications::FB_LOGIN_RESULT,
                     Value::dictionary({{"token", "test-facebook-token-" + name},
                                        {"userId", "test-facebook-user-" + name}}));
}

void FakeActivity::completePurchase()
{
    // The running number keeps receipts apart when a product is bought twice: "gold" gives
    // "test-purchase-gold-1", then "test-purchase-gold-2". With no purchase started, at(0) throws.
    const std::string receipt = "test-purchase-" + purchases.at(0) + '-' + std::to_string(++receipts_);
    // Taken off before the game hears of it, so a purchase started in response does not disturb
    // the one being removed.
    purchases.erase(purchases.begin());
    postNotification(notifications::PAY_RESULT, Value::dictionary({{"payReceipt", receipt}}));
}
