#include "scene/Sprite.h"

namespace engine {

bool Sprite::setFile(const std::string& path)
{
    TextureRef texture = Texture::load(path);
    if (!texture)
        return false;
    setSize(texture->size());
    setTexture(std::move(texture));
    return true;
}

void Sprite::draw(DrawList& list, const DrawState& state)
{
    picture_.draw(list, state.toWorld, Rect::of(size()), {tint(state)});
}

} // namespace engine
