#pragma once

#include "storage/AtomicWrite.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The game has two folders: the package, which it only reads, and the writable folder. Paths are
// relative to one of them; a path that would lead out of its folder names no file.

namespace engine {

void setPackageRoot(std::filesystem::path folder);
void setWritableRoot(std::filesystem::path folder);

/// Where a packaged file is on disk; empty when the path leads out of the package.
std::filesystem::path packagedPath(std::string_view path);
bool packagedFileExists(std::string_view path);
std::optional<std::string> readPackagedFile(std::string_view path);

/// Where a writable file is on disk; empty when the path leads out of the writable folder.
std::filesystem::path writablePath(std::string_view path);
bool writableFileExists(std::string_view path);
std::optional<std::string> readWritableFile(std::string_view path);
/// Replaces the file whole or not at all, making its folders. Only its owner may read it.
[[nodiscard]] bool writeWritableFile(std::string_view path, std::string_view content);
/// Renames a damaged file to "<path>.damaged", so that the next write does not destroy it.
bool setWritableFileAside(std::string_view path);

/// Reads a regular file anywhere on disk.
std::optional<std::string> readFile(const std::filesystem::path& file);
/// Reads at most `most` bytes of the regular file at `file`, as the game reads what it wrote itself: a
/// link is not followed, and nothing else is opened or waited on, not even a FIFO put there after a look.
std::optional<std::string> readOwnFile(const std::filesystem::path& file,
                                       std::size_t most = std::string::npos);
/// As writeWritableFile, anywhere on disk.
[[nodiscard]] bool replaceFile(const std::filesystem::path& file, std::string_view content);

/// `gate` is asked before each step, and false makes that step fail; empty removes it.
void setWriteGate(std::function<bool(WriteStep)> gate);

} // namespace engine
