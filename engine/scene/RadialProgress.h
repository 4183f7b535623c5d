#pragma once

#include "scene/Sprite.h"

namespace engine {

/// A sprite of which a sector is shown, from twelve o'clock clockwise, or anticlockwise if reversed.
class RadialProgress : public Sprite {
public:
    using Sprite::Sprite;

    /// From 0 to 100.
    void setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0F, 100.0F); }
    float percentage() const { return percentage_; }
    void setReverseDirection(bool reversed) { isReversed_ = reversed; }

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    float percentage_ = 0;
    bool isReversed_ = false;
};

} // namespace engine
