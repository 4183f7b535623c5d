/*
 * Starts a JVM inside the test process and checks the calls between the game and its Java side:
 * the device id kept on disk, logins and purchases, and what failing calls give back. A Java probe
 * object creates activities on a data folder and ends frames on request. The JVM is shared by the
 * tests of the process, while startActivity() has the bridge begin anew. Answers to logins and
 * purchases come back as notifications.
 */
#include "base/Notifications.h"
#include "base/Service.h"
#include "core/NotificationNames.h"
#include "core/services/PlatformManager.h"
#include "jni/JavaObject.h"
#include "jni/Jni.h"
#include "storage/Files.h"
#include "support/StageTest.h"

#include <fcntl.h>
#include <jni.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

// The name and the parameters must match the definition: with C linkage the linker compares only
// the name, so a wrong type here would go unnoticed.
extern "C" jbyteArray Java_com_quontaplay_DeviceId_readSmallRegularFile(JNIEnv* env, jclass, jstring path,
                                                                        jint most);

using namespace engine;
using testing::StartsWith;
namespace fs = std::filesystem;

namespace {

bool isId(const std::string& text)
{
    return text.size() == 32 && std::ranges::all_of(text, [](char c) { return std::isxdigit(c) != 0; });
}

/// What the regular file at `file` holds, if that is little.
std::optional<std::string> smallFile(const fs::path& file)
{
    // symlink_status follows no link, so a link is no regular file here. The size is asked only of
    // regular files, and before reading, so that a 100 MB file is not loaded.
    const fs::file_status status = fs::symlink_status(file);
    return fs::is_regular_file(status) && fs::file_size(file) <= 64 ? engine::readFile(file) : std::nullopt;
}

/// Opens a FIFO at `path` for writing, and so ends any wait to read it, once `patience` has passed.
class FifoWatchdog {
public:
    FifoWatchdog(fs::path path, std::chrono::seconds patience)
        : thread_([path = std::move(path), patience](const std::stop_token& stop) {
              const auto end = std::chrono::steady_clock::now() + patience;
              while (!stop.stop_requested()) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
                  if (std::chrono::steady_clock::now() < end)
                      continue;
                  // A non-blocking open for writing succeeds on a FIFO only while someone has it
                  // open for reading, and closing it then gives that reader the end of the file.
                  // With no reader it fails and is tried again 50 ms later.
                  if (const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0)
                      ::close(writer);
              }
          })
    {
    }

private:
    // Its destructor asks the loop to stop and joins it, so leaving the scope can take about 50
    // ms.
    std::jthread thread_;
};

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
    // The options point into the strings of flags, so flags must be complete before this loop and
    // stay alive until the JVM is created.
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
    // A missing class or an exception thrown by loadGame is still pending here and makes the start
    // a failure.
    return !env->ExceptionCheck();
}

class JavaBridgeTest : public StageTest {
protected:
    void SetUp() override
    {
        // Runs once per process. A failed start is remembered too, and fails the later tests
        // without another try.
        static const bool isRunning = startJvm();
        ASSERT_TRUE(isRunning);
        probe = findJavaObject("com.quontaplay.BridgeProbe", "create");
        ASSERT_TRUE(probe);
    }

    void startActivity(const std::string& folder)
    {
        // The bridge looks for its activity only once, so the services must go first or it would
        // keep the old one.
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
    EXPECT_TRUE(isId(id)) << id;
    // The JVM was started with user.language=ar, which gives 1; with no activity the answer is 0.
    EXPECT_EQ(bridge().getLanguage(), 1);
    // It opens the visitor's account.
    EXPECT_EQ(fs::status(scratchFolder / "one/device-id").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    startActivity("two");
    EXPECT_NE(bridge().getDeviceId(), id);
    // Going back to the first folder must bring back its id, so the id has to come from the folder
    // and not from memory.
    startActivity("one");
    EXPECT_EQ(bridge().getDeviceId(), id);
}

// Each stands at the id's name in a folder of its own; none is read, each is set aside as it is, and a new
// id is made and kept.
TEST_F(JavaBridgeTest, WhatIsNoSmallRegularFileAtTheIdsNameIsSetAsideForANewId)
{
    const fs::path secret = scratchFolder / "secret";
    const std::string secretText = "root:x:0:0:root:/root:/bin/bash\n";
    const fs::path otherId = scratchFolder / "other-id";
    const std::string otherIdText(32, 'a');
    ASSERT_TRUE(engine::replaceFile(secret, secretText));
    ASSERT_TRUE(engine::replaceFile(otherId, otherIdText));

    // Each function puts one thing at the path it gets. The 100 MB file is far larger than the
    // JVM's 16 MB heap. The last is a small regular file with 16 digits and a line break, so only
    // its content rules it out.
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"a link to another file", [&](const fs::path& file) { fs::create_symlink(secret, file); }},
        {"a link to another id", [&](const fs::path& file) { fs::create_symlink(otherId, file); }},
        {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a file of 100 MB",
         [](const fs::path& file) {
             ASSERT_TRUE(engine::replaceFile(file, ""));
             fs::resize_file(file, 100'000'000);
         }},
        {"a folder",
         [](const fs::path& file) {
             fs::create_directory(file);
             ASSERT_TRUE(engine::replaceFile(file / "inside", "x"));
         }},
        {"no id", [](const fs::path& file) { ASSERT_TRUE(engine::replaceFile(file, "0123456789abcdef\n")); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        const fs::path folder = scratchFolder / what;
        const fs::path file = folder / "device-id";
        fs::create_directories(folder);
        make(file);
        const fs::file_type type = fs::symlink_status(file).type();

        // A reader stuck on the FIFO is let go after 5 seconds, beyond the 4 allowed below, so the
        // test fails instead of hanging.
        const FifoWatchdog watchdog(file, std::chrono::seconds(5));
        const auto start = std::chrono::steady_clock::now();
        startActivity(what);
        const std::string id = bridge().getDeviceId();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));

        EXPECT_TRUE(isId(id)) << id.substr(0, 64);
        // Since smallFile follows no link, the new id must stand in a regular file of its own and
        // not behind the old link.
        EXPECT_EQ(smallFile(file), id);
        EXPECT_EQ(fs::symlink_status(folder / "device-id.damaged").type(), type);
        EXPECT_EQ(smallFile(secret), secretText);
        EXPECT_EQ(smallFile(otherId), otherIdText);
        startActivity(what);
        EXPECT_EQ(bridge().getDeviceId(), id);
    }
}

TEST_F(JavaBridgeTest, WhatIsSetAsideOverwritesNothingSetAsideBefore)
{
    const fs::path folder = scratchFolder / "one";
    fs::create_directories(folder / "device-id");
    ASSERT_TRUE(engine::replaceFile(folder / "device-id.damaged", "first"));
    startActivity("one");
    EXPECT_TRUE(isId(bridge().getDeviceId()));
    // The first name for things set aside is taken, so the folder must move to device-id.damaged2.
    EXPECT_EQ(engine::readFile(folder / "device-id.damaged"), "first");
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(folder / "device-id.damaged2")));
}

// What the id's file is opened with, since what stands at its name may change after it was looked at.
TEST_F(JavaBridgeTest, TheIdsReaderWaitsOnNoFifoFollowsNoLinkAndStopsPastItsLimit)
{
    const fs::path fifo = scratchFolder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path large = scratchFolder / "large";
    ASSERT_TRUE(engine::replaceFile(large, std::string(1000, 'x')));
    const fs::path link = scratchFolder / "link";
    fs::create_symlink(large, link);
    const FifoWatchdog watchdog(fifo, std::chrono::seconds(5));

    JNIEnv& env = *jniEnvironment();
    // Gives the number of bytes read, or nothing if the path is refused, which keeps a refusal
    // apart from an empty file. The local references are deleted by hand, as there is no return to
    // Java here that would free them.
    const auto read = [&](const fs::path& path) -> std::optional<jsize> {
        const jstring name = toJavaString(env, path.string());
        const jbyteArray bytes = Java_com_quontaplay_DeviceId_readSmallRegularFile(&env, nullptr, name, 64);
        env.DeleteLocalRef(name);
        if (!bytes)
            return std::nullopt;
        const jsize length = env.GetArrayLength(bytes);
        env.DeleteLocalRef(bytes);
        return length;
    };
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(read(fifo), std::nullopt);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    EXPECT_EQ(read(link), std::nullopt);
    EXPECT_EQ(read(scratchFolder), std::nullopt);
    // One byte more than the limit of 64 shows that the file is too long, without all 1000 being
    // read.
    EXPECT_EQ(read(large), 65);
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
    // No answer may come during the call itself; they wait for the end of the frame and then
    // follow the order of the calls.
    EXPECT_TRUE(results.empty());
    probe->callVoid("endFrame");

    ASSERT_EQ(results.size(), 5U);
    EXPECT_THAT(results[0]["token"].asString(), StartsWith("test-facebook-token-"));
    EXPECT_THAT(results[0]["userId"].asString(), StartsWith("test-facebook-user-"));
    // Logging in twice gives the same user and token, while buying the same thing twice gives two
    // different receipts.
    EXPECT_EQ(results[0], results[1]);
    EXPECT_THAT(results[2]["payReceipt"].asString(), StartsWith("test-purchase-coins_1-"));
    EXPECT_NE(results[2], results[3]);
    EXPECT_THAT(results[4]["payReceipt"].asString(), StartsWith("test-purchase--"));
}

TEST_F(JavaBridgeTest, WhatIsMissingOrThrowsGivesADefaultAndHarmsNoLaterCall)
{
    EXPECT_FALSE(findJavaObject("com.quontaplay.Missing", "create"));
    EXPECT_FALSE(findJavaObject("com.quontaplay.BridgeProbe", "missing"));
    // A failing call must also clear its Java exception, since most JNI functions may not be
    // called while one is pending.
    EXPECT_EQ(probe->callString("missing"), "");
    EXPECT_EQ(probe->callString("kept"), "");   // null
    EXPECT_EQ(probe->callInt("keptLength"), 0); // throws

    probe->callVoid("keep", "نرد 🎲");
    EXPECT_EQ(probe->callString("kept"), "نرد 🎲");
    // Java counts 16-bit units: three letters, a space and two units for the die make 6.
    EXPECT_EQ(probe->callInt("keptLength"), 6);
    // The byte 0xFF cannot occur in UTF-8, so it arrives as the replacement character.
    probe->callVoid("keep", "a\xFF");
    EXPECT_EQ(probe->callString("kept"), "a\uFFFD");
}

TEST_F(JavaBridgeTest, AnActivityThatWasMissingAtFirstUseIsNotLookedForAgain)
{
    // The bridge's first use finds no activity. The later one is made with createActivity
    // directly, because startActivity() would drop the services and let the bridge look again.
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
