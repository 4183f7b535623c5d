/*
 * Draws a node and its children between pushing a stencil mask and popping it.
 */
#include "scene/ClippingNode.h"

#include "render/DrawList.h"

namespace engine {

ClippingNode::ClippingNode(const std::string& stencilPath, float alphaThreshold)
    : stencil_(Texture::load(stencilPath)), alphaThreshold_(alphaThreshold)
{
}

void ClippingNode::drawWithChildren(DrawList& list, const DrawState& state, const DrawState& forChildren)
{
    if (!stencil_)
        return Node::drawWithChildren(list, state, forChildren);
    const auto [width, height] = stencilSize();
    // Centres the mask on the local origin: a 100 by 60 stencil gives {-50, -30, 100, 60}.
    list.pushMask(stencil_, state.toWorld, {-width / 2, -height / 2, width, height}, alphaThreshold_);
    Node::drawWithChildren(list, state, forChildren);
    list.pop();
}

} // namespace engine
