/*
 * Passes each request straight on to MyJniHelper, whose fallbacks therefore become this class's
 * own; the device type and download channel are constants and need no Java call.
 */
#include "core/services/PlatformManager.h"

#include "core/services/MyJniHelper.h"

std::string PlatformManager::getDeviceId()
{
    return MyJniHelper::getInstance()->getDeviceId();
}

int PlatformManager::getLanguage()
{
    return MyJniHelper::getInstance()->getLanguage();
}

void PlatformManager::facebookLogin()
{
    MyJniHelper::getInstance()->facebookLogin();
}

void PlatformManager::facebookFriend()
{
    MyJniHelper::getInstance()->facebookFriend();
}

void PlatformManager::quontaPay(const std::string& productId)
{
    MyJniHelper::getInstance()->payGoogle(productId);
}
