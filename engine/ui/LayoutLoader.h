#pragma once

#include "scene/Node.h"

namespace engine {

/// Builds the nodes of a packaged layout file (see docs/screens.md) and returns their root. A file
/// that is missing or wrong is reported as a fault, with its line, and gives null.
Node* loadLayout(const std::string& path);
/// Forgets the parsed files whose nodes are all gone.
void releaseUnusedLayouts();

/// Names the packaged file that holds the colours and styles for every layout.
void setThemeFile(std::string path);
/// A colour of the theme; white, and a fault, if it has none of that name.
Color themeColor(std::string_view name);

} // namespace engine
