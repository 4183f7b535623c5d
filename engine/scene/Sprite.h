#pragma once

#include "scene/Node.h"
#include "scene/Picture.h"

namespace engine {

/// A picture, stretched to the node's size and anchored at its centre.
class Sprite : public Node {
public:
    Sprite() { setAnchor({0.5F, 0.5F}); }
    /// Stays empty if the file is missing.
    explicit Sprite(const std::string& path) : Sprite() { setFile(path); }
    /// Null if the file is missing.
    static Sprite* create(const std::string& path) { return build<Sprite>(&Sprite::setFile, path); }

    /// Shows a packaged picture and takes its size. False, with nothing changed, if it is missing.
    bool setFile(const std::string& path);
    /// Shows `texture` at the size that the sprite already has.
    void setTexture(TextureRef texture)
    {
        picture_.texture = std::move(texture);
        picture_.area = {};
    }
    const Picture& picture() const { return picture_; }

protected:
    void setSlice(Insets slice) { picture_.slice = slice; }
    void draw(DrawList& list, const DrawState& state) override;

private:
    Picture picture_;
};

} // namespace engine
