#pragma once

#include "soak/Share.h"

#include <vector>

namespace engine {
class Node;
}

/// The name of the node's class.
const std::string& kindOf(const engine::Node& node);

/// Counts the node, under the present language, if it is one of the game's scenes or panels.
void countIfScreen(const engine::Node& node);

/// The scenes and panels, each with a language, that `figures` never counted.
std::vector<std::string> missedScreens(const Figures& figures);
