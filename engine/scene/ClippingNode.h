#pragma once

#include "render/Texture.h"
#include "scene/Node.h"

namespace engine {

/// Shows its children only where a picture, centred on its origin, is opaque enough.
class ClippingNode : public Node {
public:
    /// `alphaThreshold` is from 0 to 1. Without its picture it clips nothing.
    ClippingNode(const std::string& stencilPath, float alphaThreshold);

    Size stencilSize() const { return stencil_ ? stencil_->size() : Size{}; }

protected:
    void drawWithChildren(DrawList& list, const DrawState& state, const DrawState& forChildren) override;

private:
    TextureRef stencil_;
    float alphaThreshold_;
};

} // namespace engine
