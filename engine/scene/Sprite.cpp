/*
 * Swaps in a new picture only once it has loaded, and draws it over the node's whole rectangle.
 */
#include "scene/Sprite.h"

namespace engine {

bool Sprite::setFile(const std::string& path)
{
    if (path.empty())
        return Texture::load(path) != nullptr; // reports the fault
    Picture loaded = Picture::load(path, picture_.slice);
    if (!loaded)
        return false;
    // Comes before the move, after which `loaded` can no longer be relied on.
    setSize(loaded.size());
    picture_ = std::move(loaded);
    return true;
}

void Sprite::draw(DrawList& list, const DrawState& state)
{
    picture_.draw(list, state.toWorld, Rect::of(size()), {tint(state)});
}

} // namespace engine
