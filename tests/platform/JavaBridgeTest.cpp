#include "base/Notifications.h"
#include "base/Service.h"
#include "core/NotificationNames.h"
#include "core/services/PlatformManager.h"
#include "jni/JavaObject.h"
#include "support/StageTest.h"

#include <jni.h>

using namespace engine;
using testing::StartsWith;

namespace {

/// A process can start only one JVM, and never ends it.
bool startJvm()
{
    const std::string lib = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "lib";
    std::vector<std::string> flags{"-Xint",
                                   "-Xrs",
                                   "-Xmx16m",
                                   "-XX:+UseSerialGC",
                                   "-XX:-UsePerfData",
                                   "-Duser.language=ar",
                                   "-Djava.library.path=" + lib,
                                   "-Djava.class.path=" + lib + "/activity.jar:" + lib + "/bridge_probe.jar"};
    std::vector<JavaVMOption> options;
    for (std::string& flag : flags)
        options.push_back({flag.data()});
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data()};

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments) != JNI_OK)
        return false;
    const jclass probe = env->FindClass("com/quontaplay/BridgeProbe");
    if (probe)
        env->CallStaticVoidMethod(probe, env->GetStaticMethodID(probe, "loadGame", "()V"));
    return !env->ExceptionCheck();
}

class JavaBridgeTest : public StageTest {
protected:
    void SetUp() override
    {
        static const bool isRunning = startJvm();
        ASSERT_TRUE(isRunning);
        probe = findJavaObject("com.quontaplay.BridgeProbe", "create");
        ASSERT_TRUE(probe);
    }

    void startActivity(const std::string& folder)
    {
        forgetServices();
        std::filesystem::create_directories(scratchFolder / folder);
        probe->callVoid("createActivity", scratchFolder / folder);
    }

    static PlatformManager& bridge() { return *PlatformManager::getInstance(); }

    std::unique_ptr<JavaObject> probe;
};

TEST_F(JavaBridgeTest, EachDataFolderIsADeviceOfItsOwn)
{
    startActivity("one");
    const std::string id = bridge().getDeviceId();
    EXPECT_EQ(id.size(), 32U);
    EXPECT_EQ(bridge().getLanguage(), 1);

    startActivity("two");
    EXPECT_NE(bridge().getDeviceId(), id);
    startActivity("one");
    EXPECT_EQ(bridge().getDeviceId(), id);
}

TEST_F(JavaBridgeTest, LoginsAndPurchasesAreAnsweredAfterTheFrame)
{
    startActivity("one");
    std::vector<Value> results;
    const Observer keep = [&](Value& result) { results.push_back(result); };
    const Subscription logins(notifications::FB_LOGIN_RESULT, keep);
    const Subscription purchases(notifications::PAY_RESULT, keep);

    bridge().facebookLogin();
    bridge().facebookLogin();
    bridge().quontaPay("coins_1");
    bridge().quontaPay("coins_1");
    bridge().quontaPay("");
    EXPECT_TRUE(results.empty());
    probe->callVoid("endFrame");

    ASSERT_EQ(results.size(), 5U);
    EXPECT_THAT(results[0]["token"].asString(), StartsWith("test-facebook-token-"));
    EXPECT_THAT(results[0]["userId"].asString(), StartsWith("test-facebook-user-"));
    EXPECT_EQ(results[0], results[1]);
    EXPECT_THAT(results[2]["payReceipt"].asString(), StartsWith("test-purchase-coins_1-"));
    EXPECT_NE(results[2], results[3]);
    EXPECT_THAT(results[4]["payReceipt"].asString(), StartsWith("test-purchase--"));
}

TEST_F(JavaBridgeTest, WhatIsMissingOrThrowsGivesADefaultAndHarmsNoLaterCall)
{
    EXPECT_FALSE(findJavaObject("com.quontaplay.Missing", "create"));
    EXPECT_FALSE(findJavaObject("com.quontaplay.BridgeProbe", "missing"));
    EXPECT_EQ(probe->callString("missing"), "");
    EXPECT_EQ(probe->callString("kept"), "");   // null
    EXPECT_EQ(probe->callInt("keptLength"), 0); // throws

    probe->callVoid("keep", "نرد 🎲");
    EXPECT_EQ(probe->callString("kept"), "نرد 🎲");
    EXPECT_EQ(probe->callInt("keptLength"), 6);
    probe->callVoid("keep", "a\xFF");
    EXPECT_EQ(probe->callString("kept"), "a\uFFFD");
}

TEST_F(JavaBridgeTest, AnActivityThatWasMissingAtFirstUseIsNotLookedForAgain)
{
    setJavaObjectSource([] { return nullptr; });
    bridge().facebookLogin();
    setJavaObjectSource({});
    probe->callVoid("createActivity", scratchFolder);

    bridge().facebookFriend();
    bridge().quontaPay("coins_1");
    EXPECT_EQ(bridge().getDeviceId(), "");
    EXPECT_EQ(bridge().getLanguage(), 0);
}

} // namespace
