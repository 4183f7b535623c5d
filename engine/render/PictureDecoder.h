#pragma once

#include "render/Bitmap.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {

/// Decodes untrusted PNG, JPEG or GIF bytes. A picture that claims a side above Bitmap::maxSide
/// is refused before any memory is taken for it.
std::optional<Bitmap> decodePicture(std::string_view bytes);
/// The same for a PNG file, which is never in memory whole.
std::optional<Bitmap> decodePngFile(const std::filesystem::path& file);
/// The width and height that a PNG file's header gives, if they are acceptable, without decoding it.
std::optional<std::pair<int, int>> pngFileSize(const std::filesystem::path& file);

} // namespace engine
