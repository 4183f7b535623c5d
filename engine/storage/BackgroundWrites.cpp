#include "storage/BackgroundWrites.h"

#include "storage/Files.h"

#include <atomic>
#include <future>
#include <mutex>
#include <tuple>

namespace engine {
namespace {

std::atomic<bool> isWritingInBackground = false;
std::mutex lastWriteMutex;
/// Each write waits for the one before it, so the last one stands for all of them.
std::shared_future<void> lastWrite;

} // namespace

void writeInBackground(bool isOn)
{
    isWritingInBackground = isOn;
    if (!isOn)
        awaitBackgroundWrites();
}

void writeWritableFileInBackground(std::string_view path, std::string content)
{
    if (!isWritingInBackground) {
        std::ignore = writeWritableFile(path, content);
        return;
    }
    const std::scoped_lock lock(lastWriteMutex);
    lastWrite = std::async(std::launch::async, [before = lastWrite, file = writablePath(path),
                                                content = std::move(content)] {
                    if (before.valid())
                        before.wait();
                    std::ignore = replaceFile(file, content);
                }).share();
}

void awaitBackgroundWrites()
{
    const std::shared_future<void> last = [] {
        const std::scoped_lock lock(lastWriteMutex);
        return lastWrite;
    }();
    if (last.valid())
        last.wait();
}

} // namespace engine
