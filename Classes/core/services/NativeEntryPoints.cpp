// What the Java layer calls, on the main thread, after a successful login or purchase.

#include "base/Notifications.h"
#include "core/NotificationNames.h"
#include "jni/Jni.h"

using namespace engine;

extern "C" {

// JNI finds this function by its name, which joins the Java package, class and method with
// underscores, so a rename on either side breaks the link. Both strings are converted to native
// ones before the notification is posted.
JNIEXPORT void JNICALL Java_com_quontaplay_SdkManager_FacebookManager_postNotificationFBLoginResult(
    JNIEnv* env, jobject, jstring token, jstring userId)
{
    postNotification(notifications::FB_LOGIN_RESULT,
                     Value::dictionary(
                         {{"token", fromJavaString(*env, token)}, {"userId", fromJavaString(*env, userId)}}));
}

// Bound by its name in the same way. Observers of PAY_RESULT find the receipt under "payReceipt".
JNIEXPORT void JNICALL Java_com_quontaplay_SdkManager_GooglePay_postNotificationPayResult(JNIEnv* env,
                                                                                          jobject,
                                                                                          jstring payReceipt)
{
    postNotification(notifications::PAY_RESULT,
                     Value::dictionary({{"payReceipt", fromJavaString(*env, payReceipt)}}));
}

} // extern "C"
