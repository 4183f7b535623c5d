/*
 * Keeps the JavaVM given to JNI_OnLoad, finds the calling thread's environment through it, and
 * converts text both ways as UTF-8 bytes. Each conversion opens its own local frame, so its
 * temporary references do not pile up in the caller's.
 */
#include "jni/Jni.h"

namespace engine {
namespace {

constexpr jint jniVersion = JNI_VERSION_1_6;
constexpr const char* stringClass = "java/lang/String";
constexpr const char* charsetName = "UTF-8";
// The larger need is toJavaString()'s: byte array, class, charset name and result make four.
constexpr jint conversionReferences = 4;

JavaVM* javaVm = nullptr;

} // namespace

JNIEnv* jniEnvironment()
{
    void* env = nullptr;
    // GetEnv attaches nothing, so a thread unknown to the JVM gets null, as does any caller before
    // JNI_OnLoad.
    return javaVm && javaVm->GetEnv(&env, jniVersion) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

// Both conversions are left to java.lang.String: JNI's own string calls speak "modified UTF-8",
// which garbles emoji and may abort the JVM on malformed input.

std::string fromJavaString(JNIEnv& env, jstring text)
{
    if (!text || env.PushLocalFrame(conversionReferences) != JNI_OK)
        return {};

    jmethodID getBytes = env.GetMethodID(env.FindClass(stringClass), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes =
        static_cast<jbyteArray>(env.CallObjectMethod(text, getBytes, env.NewStringUTF(charsetName)));

    std::string result;
    // After a throw there is no array to measure. The exception stays pending for the caller to
    // clear, as JavaCall does.
    if (!env.ExceptionCheck()) {
        const jsize length = env.GetArrayLength(bytes);
        result.resize(static_cast<std::size_t>(length));
        env.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
    }
    env.PopLocalFrame(nullptr);
    return result;
}

jstring toJavaString(JNIEnv& env, std::string_view text)
{
    if (env.PushLocalFrame(conversionReferences) != JNI_OK)
        return nullptr;

    jobject result = nullptr;
    const auto length = static_cast<jsize>(text.size());
    if (jbyteArray bytes = env.NewByteArray(length)) {
        env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
        jclass type = env.FindClass(stringClass);
        jmethodID constructor = env.GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
        result = env.NewObject(type, constructor, bytes, env.NewStringUTF(charsetName));
    }
    // Popping with `result` gives a new reference to it in the caller's frame; the old one ends
    // with this frame.
    return static_cast<jstring>(env.PopLocalFrame(result));
}

} // namespace engine

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    engine::javaVm = vm;
    return engine::jniVersion;
}
