#pragma once

#include "scene/Node.h"

namespace engine {

/// One colour over the whole screen. Its opacity is its own: the children do not fade with it.
class ColorLayer : public Node {
public:
    /// The colour's alpha becomes the layer's opacity.
    explicit ColorLayer(Color color = colors::black);

protected:
    void draw(DrawList& list, const DrawState& state) override;
};

} // namespace engine
