/*
 * Gets a Java object from a static accessor and keeps it by a global reference, on which later
 * calls invoke methods by name. Each call takes the current thread's environment, opens a JavaCall
 * scope, looks up class and method, and falls back to a default result if a step fails.
 */
#include "jni/JavaObject.h"

#include "jni/Jni.h"

#include <algorithm>

namespace engine {
namespace {

std::function<std::unique_ptr<JavaObject>()> objectSource;

/// The scope of one call into Java: frees its local references and swallows what it threw.
class JavaCall {
public:
    explicit JavaCall(JNIEnv& env) : env_(env) { env_.PushLocalFrame(localReferences); }
    JavaCall(const JavaCall&) = delete;
    JavaCall& operator=(const JavaCall&) = delete;

    ~JavaCall()
    {
        // JNI permits very few calls while an exception is pending, so one left here would spoil
        // the caller's next steps.
        env_.ExceptionClear();
        env_.PopLocalFrame(nullptr);
    }

    bool threw() const { return env_.ExceptionCheck(); }

private:
    static constexpr jint localReferences = 8;

    JNIEnv& env_;
};

class JvmObject final : public JavaObject {
public:
    // The reference passed in is local and ends with its frame; the global one lasts until it is
    // deleted and holds on other threads too.
    JvmObject(JNIEnv& env, std::string classPath, jobject object)
        : classPath_(std::move(classPath)), object_(env.NewGlobalRef(object))
    {
    }
    JvmObject(const JvmObject&) = delete;
    JvmObject& operator=(const JvmObject&) = delete;

    ~JvmObject() override
    {
        if (JNIEnv* env = jniEnvironment())
            env->DeleteGlobalRef(object_);
    }

    std::string callString(const std::string& method) override
    {
        return call<std::string>(method, "()Ljava/lang/String;", [this](JNIEnv& env, jmethodID id) {
            const auto text = static_cast<jstring>(env.CallObjectMethod(object_, id));
            // After a throw the returned reference means nothing, so it is not read.
            return env.ExceptionCheck() ? std::string() : fromJavaString(env, text);
        });
    }

    int callInt(const std::string& method) override
    {
        return call<int>(method, "()I", [this](JNIEnv& env, jmethodID id) {
            const jint number = env.CallIntMethod(object_, id);
            return env.ExceptionCheck() ? 0 : number;
        });
    }

    void callVoid(const std::string& method) override
    {
        call<void>(method, "()V", [this](JNIEnv& env, jmethodID id) { env.CallVoidMethod(object_, id); });
    }

    void callVoid(const std::string& method, const std::string& argument) override
    {
        call<void>(method, "(Ljava/lang/String;)V", [&](JNIEnv& env, jmethodID id) {
            // When the conversion yields null, the method is not called at all.
            if (jstring text = toJavaString(env, argument))
                env.CallVoidMethod(object_, id, text);
        });
    }

private:
    // Result() is valid for void as well, so one template serves all the kinds of call.
    template <class Result, class Invoke>
    Result call(const std::string& method, const char* signature, Invoke invoke) const
    {
        JNIEnv* env = jniEnvironment();
        if (!env)
            return Result();

        // Opened before the lookups, so that it also clears what a failed one throws, such as
        // NoSuchMethodError. The result is made before the scope ends, while local references
        // still hold.
        const JavaCall scope(*env);
        jclass type = env->FindClass(classPath_.c_str());
        jmethodID id = type ? env->GetMethodID(type, method.c_str(), signature) : nullptr;
        return id ? invoke(*env, id) : Result();
    }

    std::string classPath_;
    jobject object_;
};

} // namespace

std::unique_ptr<JavaObject> findJavaObject(const std::string& className, const std::string& accessor)
{
    if (objectSource)
        return objectSource();

    JNIEnv* env = jniEnvironment();
    if (!env)
        return nullptr;

    std::string classPath = className;
    // FindClass expects slashes: "a.b.C" becomes "a/b/C".
    std::ranges::replace(classPath, '.', '/');

    const JavaCall scope(*env);
    jclass type = env->FindClass(classPath.c_str());
    jmethodID id = type ? env->GetStaticMethodID(type, accessor.c_str(), "()Ljava/lang/Object;") : nullptr;
    jobject object = id ? env->CallStaticObjectMethod(type, id) : nullptr;
    if (scope.threw() || !object)
        return nullptr;
    // The global reference is taken here, before the scope's end frees the local `object`.
    return std::make_unique<JvmObject>(*env, std::move(classPath), object);
}

void setJavaObjectSource(std::function<std::unique_ptr<JavaObject>()> source)
{
    objectSource = std::move(source);
}

} // namespace engine
