/*
 * Marks the corner pixel of framebuffer 0 and later checks whether the mark is still there.
 */
#include "render/WindowFrameProbe.h"

#include <GLES2/gl2.h>

#include <utility>

namespace engine {
namespace {

WindowFrameProbe::Pixel cornerPixel()
{
    WindowFrameProbe::Pixel pixel{};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return pixel;
}

} // namespace

void WindowFrameProbe::mark(const FillCorner& fill)
{
    const Pixel drawn = cornerPixel();
    // The least step of a channel of 8 bits, or else of 5.
    for (const unsigned char step : {1, 8}) {
        // Flips one bit of blue, so it cannot overflow: 200 becomes 201, or 192 on the second try.
        Pixel marked = drawn;
        marked[2] ^= step;
        fill(marked);
        // Keeps the value read back, since the buffer may round the one asked for.
        if (const Pixel stored = cornerPixel(); stored != drawn) {
            mark_ = {stored, drawn};
            return;
        }
    }
    mark_.reset();
}

bool WindowFrameProbe::findsMark(const FillCorner& fill)
{
    const auto mark = std::exchange(mark_, std::nullopt);
    if (mark && cornerPixel() == mark->left) {
        fill(mark->drawn);
        return true;
    }
    return false;
}

} // namespace engine
