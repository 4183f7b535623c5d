/*
 * Gives each way of drawing a key that can be compared, and passes the batches kept for a coming
 * frame through the caller's binder, so that those whose key is new are drawn once with no area.
 */
#include "render/ShaderWarmUp.h"

#include "render/Texture.h"

#include <algorithm>
#include <utility>

namespace engine {

ShaderWarmUp::Combination ShaderWarmUp::combinationOf(const DrawList::Batch& batch,
                                                      const GlProgram::Features& features, bool blends,
                                                      std::span<const DrawList::Mask> masks, bool intoKept)
{
    const DrawList::Material& material = batch.material;
    Combination met{.features = features, .blends = blends, .filtered = !material.isPixelExact};
    met.intoKept = intoKept;
    const auto noteSides = [&met](Size size, int halvings) {
        const auto isPowerOfTwo = [halvings](float side) {
            const int texels = std::max(1, static_cast<int>(side) >> halvings);
            return (texels & (texels - 1)) == 0;
        };
        // Each size pushes two bits in, the width's above the height's: a 64 by 48 picture gives
        // binary 10, and a 32 by 32 mask after it makes that 1011.
        met.evenSides = met.evenSides << 2U | (isPowerOfTwo(size.width) ? 2U : 0U) |
                        (isPowerOfTwo(size.height) ? 1U : 0U);
    };
    if (features.textured)
        noteSides(material.texture->size(), material.halvings);
    for (const DrawList::Mask& mask : masks)
        noteSides(mask.texture->size(), 0);
    return met;
}

void ShaderWarmUp::warmUp(const std::function<bool(const DrawList::Batch&)>& bind)
{
    // Emptied first, so that each kept batch is tried once.
    for (const DrawList::Batch& batch : std::exchange(coming_, {})) {
        // A halved copy is made only for a frame that shows it.
        if (batch.material.halvings == 0 && bind(batch))
            GlProgram::drawNoArea();
    }
}

} // namespace engine
