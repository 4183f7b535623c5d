/*
 * Forwards calls to the Java activity that the constructor looks up, each behind a check that it
 * was found. Java methods are named by strings, so renaming one there must be matched here by
 * hand.
 */
#include "core/services/MyJniHelper.h"

MyJniHelper::MyJniHelper() : activity_(engine::findJavaObject(AppPackge, "getAndroidInstance")) {}

std::string MyJniHelper::getDeviceId()
{
    return isAvailable() ? activity_->callString("getDeviceId") : std::string();
}

int MyJniHelper::getLanguage()
{
    return isAvailable() ? activity_->callInt("getLanguage") : 0;
}

void MyJniHelper::facebookLogin()
{
    if (isAvailable())
        activity_->callVoid("facebookLogin");
}

void MyJniHelper::facebookFriend()
{
    if (isAvailable())
        activity_->callVoid("facebookFriend");
}

void MyJniHelper::payGoogle(const std::string& productId)
{
    if (isAvailable())
        activity_->callVoid("payGoogle", productId);
}
