#pragma once

#include <chrono>
#include <future>
#include <string>
#include <string_view>

namespace engine {

/// Whether writeWritableFileInBackground leaves the disk to a worker; off, it writes before returning,
/// and turning it off waits for the writes under way.
void writeInBackground(bool isOn);
/// Replaces a writable file as writeWritableFile does, without the frame waiting for the disk when
/// writing in the background is on. Writes reach the disk in the order they were asked for; reading or
/// testing a writable file first waits for them, so nobody sees the old text once the new one is asked for.
/// A write that fails is made again in a later frame, after pauseBeforeRetry(), until it lands, a newer
/// write of the file is asked for, or the game ends; meanwhile the file keeps its old text.
void writeWritableFileInBackground(std::string_view path, std::string content);
/// Replaces a writable file on the worker that the writes above take, after those asked for before,
/// whether writing in the background is on or not. The future says whether it landed; making it again is
/// the caller's.
std::future<bool> startWritingWritableFile(std::string_view path, std::string content);
/// Waits until every write asked for is on the disk or has failed. The host calls it before it ends.
void awaitBackgroundWrites();

/// How long a write that failed `failures` times in a row waits before it is made again: a second after
/// the first failure, twice as long after each further one, up to a few seconds, so that a full disk is
/// asked seldom but a kill soon after it has room loses nothing.
std::chrono::seconds pauseBeforeRetry(int failures);

} // namespace engine
