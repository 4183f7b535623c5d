#pragma once

#include "base/Service.h"

#include <string>

/// The game's only road to the Java layer. Where that layer cannot be reached, the device id is
/// empty, the language is 0 and the three actions do nothing.
class PlatformManager {
public:
    static PlatformManager* getInstance() { return engine::lazyService(m_instance); }

    std::string getDeviceId();
    /// The API's code for the system's language, which is not the language of the interface.
    int getLanguage();
    int getDeviceType() { return deviceType; }
    int getDownloadChanelId() { return downloadChannel; }

    /// notifications::FB_LOGIN_RESULT follows on success; a cancelled or failed login is never answered.
    void facebookLogin();
    /// Opens Facebook's friend invitation.
    void facebookFriend();
    /// notifications::PAY_RESULT follows on success; a cancelled or failed purchase is never answered.
    void quontaPay(const std::string& productId);

private:
    static constexpr int deviceType = 2;
    static constexpr int downloadChannel = 1;

    static inline PlatformManager* m_instance = nullptr;
};
