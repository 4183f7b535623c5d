#pragma once

#include "render/Bitmap.h"

#include <optional>
#include <string_view>

namespace engine {

/// Decodes untrusted PNG, JPEG or GIF bytes. A picture that claims a side above Bitmap::maxSide
/// is refused before any memory is taken for it.
std::optional<Bitmap> decodePicture(std::string_view bytes);

} // namespace engine
