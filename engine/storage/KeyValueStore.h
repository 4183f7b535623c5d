#pragma once

#include "base/Value.h"

#include <string>
#include <string_view>

namespace engine {

/// Settings that outlive the process, in one file of the writable folder that only its owner reads.
/// A key that is missing or holds another type gives the fallback. A damaged file is set aside.
class KeyValueStore {
public:
    KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    ~KeyValueStore();

    int getInt(std::string_view key, int fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    /// What is set during one frame reaches the disk together, before the next.
    void setInt(std::string_view key, int number) { set(key, number); }
    void setBool(std::string_view key, bool flag) { set(key, flag); }
    void setString(std::string_view key, std::string text) { set(key, std::move(text)); }

    /// Writes the changes now. After a failure they stay in memory for the next attempt.
    bool flush();

private:
    void set(std::string_view key, Value value);

    Value entries_;
    bool hasUnsavedChanges_ = false;
};

/// The game's one store.
KeyValueStore& store();

} // namespace engine
