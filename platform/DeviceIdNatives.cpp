// The native method of DeviceId: Java cannot open a file without waiting on a FIFO, nor tell what it opened.

#include "jni/Jni.h"
#include "storage/Files.h"

extern "C" JNIEXPORT jbyteArray JNICALL Java_com_quontaplay_DeviceId_readSmallRegularFile(JNIEnv* env, jclass,
                                                                                          jstring path,
                                                                                          jint most)
{
    if (!path || most < 0)
        return nullptr;
    // One byte past the limit tells the caller that the file is too large.
    const auto content =
        engine::readOwnFile(engine::fromJavaString(*env, path), static_cast<std::size_t>(most) + 1);
    if (!content)
        return nullptr;
    jbyteArray bytes = env->NewByteArray(static_cast<jsize>(content->size()));
    if (bytes)
        env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(content->size()),
                                reinterpret_cast<const jbyte*>(content->data()));
    return bytes;
}
