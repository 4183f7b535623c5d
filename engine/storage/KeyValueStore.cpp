#include "storage/KeyValueStore.h"

#include "base/MainQueue.h"
#include "base/Service.h"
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
    awaitWrite();
    if (hasUnsavedChanges_)
        hasUnsavedChanges_ = !writeWritableFile(storeFile, toJson(entries_));
    return !hasUnsavedChanges_;
}

void KeyValueStore::startWritingBetweenFrames()
{
    if (!instance || !instance->hasUnsavedChanges_)
        return;
    instance->awaitWrite();
    instance->hasUnsavedChanges_ = false;
    instance->writing_ = std::async(std::launch::async, [content = toJson(instance->entries_)] {
        return writeWritableFile(storeFile, content);
    });
}

void KeyValueStore::awaitWrite()
{
    if (writing_.valid() && !writing_.get())
        hasUnsavedChanges_ = true;
}

void KeyValueStore::set(std::string_view key, Value value)
{
    if (entries_[key] == value)
        return;
    entries_.set(key, std::move(value));
    hasUnsavedChanges_ = true;
    postToMainThread([] {
        if (instance)
            instance->flush();
    });
}

KeyValueStore& store()
{
    return *lazyService(instance);
}

} // namespace engine
