#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Whether writeWritableFileInBackground leaves the disk to a thread; off, it writes before returning,
/// and turning it off waits for the writes under way.
void writeInBackground(bool isOn);
/// Replaces a writable file as writeWritableFile does, without the frame waiting for the disk when
/// writing in the background is on. Writes reach the disk in the order they were asked for; reading or
/// testing a writable file first waits for them, so nobody sees the old text once the new one is asked for.
void writeWritableFileInBackground(std::string_view path, std::string content);
/// Waits until every write asked for is on the disk or has failed. The host calls it before it ends.
void awaitBackgroundWrites();

} // namespace engine
