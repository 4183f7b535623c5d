#pragma once

#include "base/Service.h"
#include "jni/JavaObject.h"

#include <memory>
#include <string>

/// The Java activity's class. The names of the exported entry points spell the same package.
inline constexpr const char* AppPackge = "com.quontaplay.AppActivity";

/// Holds the Java activity and calls its methods. The activity is looked for once, at first use;
/// without it every call gives the empty text, 0 or nothing.
class MyJniHelper {
public:
    static MyJniHelper* getInstance() { return engine::lazyService(m_instance); }

    MyJniHelper();

    std::string getDeviceId();
    int getLanguage();
    void facebookLogin();
    void facebookFriend();
    void payGoogle(const std::string& productId);

private:
    bool isAvailable() const { return activity_ != nullptr; }

    static inline MyJniHelper* m_instance = nullptr;

    std::unique_ptr<engine::JavaObject> activity_;
};
