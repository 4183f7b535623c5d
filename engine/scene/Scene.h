#pragma once

#include "scene/Node.h"
#include "scene/Screen.h"

namespace engine {

/// The root of what is on the stage; as large as the screen.
class Scene : public Node {
public:
    Scene() { setSize(visibleSize()); }
};

} // namespace engine
