#include "storage/BackgroundWrites.h"

#include "base/MainQueue.h"
#include "base/WorkLane.h"
#include "storage/Files.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>

namespace engine {
namespace {

constexpr std::chrono::seconds longestPause{4};

std::atomic<bool> isWritingInBackground = false;

/// The writes of writable files, one at a time, in the order they were asked for.
WorkLane& disk()
{
    static WorkLane lane;
    return lane;
}

std::mutex askedMutex;
/// The number of the last write asked for of each file; only that one is made again if it fails.
std::map<std::string, std::uint64_t, std::less<>> lastAsked;
std::uint64_t writesAsked = 0;

std::uint64_t ask(std::string_view path)
{
    const std::scoped_lock lock(askedMutex);
    const std::uint64_t number = ++writesAsked;
    lastAsked.insert_or_assign(std::string(path), number);
    return number;
}

bool isLastAsked(std::string_view path, std::uint64_t number)
{
    const std::scoped_lock lock(askedMutex);
    const auto found = lastAsked.find(path);
    return found != lastAsked.end() && found->second == number;
}

void write(const std::string& path, std::string content, int failures);

/// On the main thread, once a write has failed.
void retryLater(const std::string& path, const std::string& content, std::uint64_t number, int failures)
{
    postToMainThreadAt(wallClockNow() + pauseBeforeRetry(failures), [=] {
        if (isLastAsked(path, number))
            write(path, content, failures);
    });
}

/// `failures`: how often this content has failed to land before.
void write(const std::string& path, std::string content, int failures)
{
    const std::uint64_t number = ask(path);
    if (!isWritingInBackground) {
        if (!writeWritableFile(path, content))
            retryLater(path, content, number, failures + 1);
        return;
    }
    disk().add([path, file = writablePath(path), content = std::move(content), number, failures] {
        if (!replaceFile(file, content))
            postToMainThread([=] { retryLater(path, content, number, failures + 1); });
    });
}

} // namespace

void writeInBackground(bool isOn)
{
    isWritingInBackground = isOn;
    if (!isOn)
        awaitBackgroundWrites();
}

void writeWritableFileInBackground(std::string_view path, std::string content)
{
    write(std::string(path), std::move(content), 0);
}

std::future<bool> startWritingWritableFile(std::string_view path, std::string content)
{
    return disk().start(
        [file = writablePath(path), content = std::move(content)] { return replaceFile(file, content); });
}

void awaitBackgroundWrites()
{
    disk().await();
}

std::chrono::seconds pauseBeforeRetry(int failures)
{
    const int doublings = std::clamp(failures - 1, 0, 8);
    return std::min(std::chrono::seconds(1) * (1 << doublings), longestPause);
}

} // namespace engine
