#pragma once

#include "base/Value.h"
#include "base/WallClock.h"

#include <future>
#include <optional>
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

    /// Writes the changes now. After a failure they stay in memory, and are written again in a later
    /// frame, after a pause (see pauseBeforeRetry()), until they land or the game ends.
    bool flush();
    /// For the host, once a frame is drawn: starts writing that frame's changes on a worker, so that the
    /// disk takes its time while the host sleeps. The next frame's jobs, flush() and the end wait for it,
    /// so the changes are on the disk before the next frame all the same. One that fails is made again as
    /// flush()'s is, and until then this starts none.
    static void startWritingBetweenFrames();

private:
    void set(std::string_view key, Value value);
    /// Waits for a write that was started between frames; if it failed, its changes count as unsaved.
    void awaitWrite();
    /// Counts a write that landed or failed; after a failure, plans the next try.
    void noteWrite(bool hasLanded);
    /// What the frame's job that set() posts does: writes, unless a failure's pause is still running.
    void writeUnlessPausing();

    Value entries_;
    bool hasUnsavedChanges_ = false;
    std::future<bool> writing_;
    /// Writes that failed since the last that landed.
    int failures_ = 0;
    /// When the changes are written again after a failure; none while the last write landed.
    std::optional<WallTime> retryAt_;
};

/// The game's one store.
KeyValueStore& store();

} // namespace engine
