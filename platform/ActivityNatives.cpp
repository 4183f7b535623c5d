// The native methods of AppActivity, by which it starts, runs and ends the game.

#include "DesktopHost.h"
#include "core/AppConfig.h"
#include "core/AppDelegate.h"
#include "jni/Jni.h"
#include "render/Texture.h"
#include "scene/Stage.h"
#include "storage/BackgroundWrites.h"
#include "storage/Files.h"
#include "text/Fonts.h"

#include <vector>

using namespace engine;
using namespace platform;

namespace {

AppDelegate application;
HostOptions hostOptions;
std::optional<DesktopHost> host;

std::vector<std::string> fromJavaStrings(JNIEnv& env, jobjectArray array)
{
    const jsize count = env.GetArrayLength(array);
    std::vector<std::string> texts;
    texts.reserve(count);
    for (jsize i = 0; i < count; ++i)
        texts.push_back(fromJavaString(env, static_cast<jstring>(env.GetObjectArrayElement(array, i))));
    return texts;
}

void prepareFiles(const HostOptions& options)
{
    setPackageRoot(options.resources);
    if (const auto error =
            AppConfig::load(options.config.empty() ? packagedPath(AppConfig::PACKAGED_FILE) : options.config))
        throw std::runtime_error(*error);

    std::error_code error;
    std::filesystem::create_directories(options.data, error);
    if (error)
        throw std::runtime_error("cannot make the data folder " + options.data.string() + ": " +
                                 error.message());
    setWritableRoot(options.data);
}

void throwToJava(JNIEnv& env, const std::runtime_error& error)
{
    env.ThrowNew(env.FindClass("java/io/IOException"), error.what());
}

} // namespace

extern "C" {

JNIEXPORT jstring JNICALL Java_com_quontaplay_AppActivity_prepareGame(JNIEnv* env, jclass,
                                                                      jobjectArray arguments)
{
    try {
        hostOptions = HostOptions::parse(fromJavaStrings(*env, arguments));
        prepareFiles(hostOptions);
        return toJavaString(*env, hostOptions.data.string());
    } catch (const std::runtime_error& error) {
        throwToJava(*env, error);
        return nullptr;
    }
}

JNIEXPORT void JNICALL Java_com_quontaplay_AppActivity_launchGame(JNIEnv* env, jclass)
{
    try {
        // Scenes then wait for their pictures while the one on show goes on.
        Texture::decodeInBackground(true);
        // So the frames have time to spare: a scene or a panel is readied over a few of them before it shows.
        Stage::setHasFramesToSpare(true);
        // Files the answers bring are written while the frames go on.
        writeInBackground(true);
        // The fonts are set up while the window opens, which takes the longest.
        fonts::prepareInBackground();
        host.emplace(application, hostOptions);
    } catch (const std::runtime_error& error) {
        throwToJava(*env, error);
    }
}

JNIEXPORT jboolean JNICALL Java_com_quontaplay_AppActivity_runFrame(JNIEnv*, jclass)
{
    return host->runFrame();
}

JNIEXPORT void JNICALL Java_com_quontaplay_AppActivity_endGame(JNIEnv*, jclass)
{
    host.reset();
    awaitBackgroundWrites();
}

} // extern "C"
