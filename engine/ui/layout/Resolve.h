#pragma once

#include "ui/layout/Theme.h"

namespace engine::layout {

/// A layout file, checked, with its includes, styles and captions written out. Throws `Fault`.
Element readResolved(const std::string& path, const Theme& theme);

} // namespace engine::layout
