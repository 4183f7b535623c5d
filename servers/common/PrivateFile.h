#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace standin {

/// The whole file, or nothing if there is none. Throws if it exists and cannot be read.
std::optional<std::string> readPrivateFile(const std::filesystem::path& path);

/// Replaces the file, whole or not at all, by one that only its owner can read. Throws on failure.
void writePrivateFile(const std::filesystem::path& path, std::string_view content);

} // namespace standin
