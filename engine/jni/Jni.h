#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace engine {

/// The calling thread's JNI environment; null unless a JVM has loaded the library and knows the thread.
JNIEnv* jniEnvironment();

/// The text as real UTF-8, not JNI's variant of it; empty for a null string.
std::string fromJavaString(JNIEnv& env, jstring text);

/// A new local reference, or null when Java is out of memory. Malformed UTF-8 becomes U+FFFD.
jstring toJavaString(JNIEnv& env, std::string_view text);

} // namespace engine
