/*
 * Keeps all entries in memory as one dictionary and writes the whole of it to a JSON file after
 * changes. A change marks the entries unsaved and posts a flush, while startWritingBetweenFrames
 * can hand the same work to the disk worker first. Both routes report to noteWrite, which on
 * failure marks the entries unsaved again and plans a retry.
 */
#include "storage/KeyValueStore.h"

#include "base/MainQueue.h"
#include "base/Service.h"
#include "storage/BackgroundWrites.h"
#include "storage/Files.h"
#include "storage/Json.h"

namespace engine {
namespace {

constexpr std::string_view storeFile = "store.json";

KeyValueStore* instance = nullptr;

} // namespace

KeyValueStore::KeyValueStore()
{
    entries_ = parseJson(readWritableFile(storeFile).value_or("")).value_or(Value());
    // A missing file, broken JSON and JSON such as [1] all end up here; for a missing file the
    // rename merely fails.
    if (!entries_.isDictionary())
        setWritableFileAside(storeFile);
}

KeyValueStore::~KeyValueStore()
{
    flush();
}

int KeyValueStore::getInt(std::string_view key, int fallback) const
{
    const Value& entry = entries_[key];
    // A value of another kind is not converted; the caller gets the fallback.
    return entry.isInt() ? entry.asInt() : fallback;
}

bool KeyValueStore::getBool(std::string_view key, bool fallback) const
{
    const Value& entry = entries_[key];
    return entry.isBool() ? entry.asBool() : fallback;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const
{
    const Value& entry = entries_[key];
    return entry.isString() ? entry.asString() : std::string(fallback);
}

bool KeyValueStore::flush()
{
    // The write under way is settled first, since its failure marks the entries unsaved again and
    // this call then retries them at once.
    awaitWrite();
    if (hasUnsavedChanges_) {
        // Cleared before the write, because noteWrite sets it again on failure and the return
        // value relies on that.
        hasUnsavedChanges_ = false;
        noteWrite(writeWritableFile(storeFile, toJson(entries_)));
    }
    return !hasUnsavedChanges_;
}

void KeyValueStore::startWritingBetweenFrames()
{
    if (!instance)
        return;
    // A wait of zero seconds only asks whether the write is done.
    KeyValueStore& self = *instance;
    // The disk may take longer than a frame; the changes then wait, in order, for a later one.
    if (self.writing_.valid() && self.writing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    // Does not block now; it notes the result, and a failure sets the retryAt_ tested next.
    self.awaitWrite();
    if (!self.hasUnsavedChanges_ || self.retryAt_)
        return;
    // A set() during the write raises the flag again, so that change goes out with a later write.
    self.hasUnsavedChanges_ = false;
    self.writing_ = startWritingWritableFile(storeFile, toJson(self.entries_));
}

void KeyValueStore::awaitWrite()
{
    if (writing_.valid())
        noteWrite(writing_.get());
}

void KeyValueStore::noteWrite(bool hasLanded)
{
    if (hasLanded) {
        failures_ = 0;
        retryAt_.reset();
        return;
    }
    hasUnsavedChanges_ = true;
    ++failures_;
    // The pause is 1 second after the first failure, 2 after the second and 4 from the third on.
    retryAt_ = wallClockNow() + pauseBeforeRetry(failures_);
    postToMainThreadAt(*retryAt_, [] {
        // Any other try since this one was planned has planned its own.
        if (instance && instance->retryAt_ && *instance->retryAt_ <= wallClockNow()) {
            instance->retryAt_.reset();
            instance->flush();
        }
    });
}

void KeyValueStore::writeUnlessPausing()
{
    awaitWrite(); // whose failure starts a pause
    if (!retryAt_)
        flush();
}

void KeyValueStore::set(std::string_view key, Value value)
{
    // Setting an equal value causes no write.
    if (entries_[key] == value)
        return;
    entries_.set(key, std::move(value));
    hasUnsavedChanges_ = true;
    // Several changes made before the queue runs share one write: the first job saves them all and
    // the others find nothing unsaved.
    postToMainThread([] {
        if (instance)
            instance->writeUnlessPausing();
    });
}

KeyValueStore& store()
{
    return *lazyService(instance);
}

} // namespace engine
