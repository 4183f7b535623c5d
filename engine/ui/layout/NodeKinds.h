#pragma once

#include "scene/Node.h"
#include "ui/layout/Theme.h"

// The elements that a layout may hold: which attributes each takes, and what node it becomes.

namespace engine::layout {

bool isKind(std::string_view type);
bool kindTakes(std::string_view type, std::string_view attribute);
bool anyKindTakes(std::string_view attribute);
bool namesPicture(std::string_view attribute);

/// The nodes for an element whose styles and includes are resolved. Throws `Fault`.
Node& buildNodes(const Element& element, const Theme& theme, Size parent = {});

} // namespace engine::layout
