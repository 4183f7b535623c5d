// The native method of DeviceId: Java cannot open a file without waiting on a FIFO, nor tell what it opened.

#include "jni/Jni.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

namespace {

/// At most `most` + 1 bytes of the regular file at `path`, so that a caller can tell one that is too
/// large; nothing when anything else stands there, a link included, or it cannot be read. Neither a FIFO
/// nor a device put there after the caller looked is waited on.
std::optional<std::vector<jbyte>> readSmallRegularFile(const std::string& path, std::size_t most)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    struct stat status {};
    std::optional<std::vector<jbyte>> content;
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
        content.emplace(most + 1);
        std::size_t filled = 0;
        while (filled < content->size()) {
            const ssize_t got = ::read(file, content->data() + filled, content->size() - filled);
            if (got > 0)
                filled += static_cast<std::size_t>(got);
            else if (got == 0)
                break;
            else if (errno != EINTR) {
                content.reset();
                break;
            }
        }
        if (content)
            content->resize(filled);
    }
    ::close(file);
    return content;
}

} // namespace

extern "C" JNIEXPORT jbyteArray JNICALL Java_com_quontaplay_DeviceId_readSmallRegularFile(JNIEnv* env, jclass,
                                                                                          jstring path,
                                                                                          jint most)
{
    if (!path || most < 0)
        return nullptr;
    const auto content =
        readSmallRegularFile(engine::fromJavaString(*env, path), static_cast<std::size_t>(most));
    if (!content)
        return nullptr;
    jbyteArray bytes = env->NewByteArray(static_cast<jsize>(content->size()));
    if (bytes)
        env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(content->size()), content->data());
    return bytes;
}
