#pragma once

#include "scene/Node.h"

namespace engine {

/// Builds the nodes of a packaged layout file (see docs/screens.md) and returns their root. A file
/// that is missing or wrong is reported as a fault, with its line, and gives null.
Node* loadLayout(const std::string& path);
/// Forgets the parsed files whose nodes are all gone. The pictures that the theme's styles name stay
/// loaded from their first use on.
void releaseUnusedLayouts();
/// How many of the theme's pictures are kept so.
int keptThemePictures();

/// Names the packaged file that holds the colours and styles for every layout.
void setThemeFile(std::string path);
/// A colour of the theme; white, and a fault, if it has none of that name.
Color themeColor(std::string_view name);

} // namespace engine
