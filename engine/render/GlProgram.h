#pragma once

#include "base/Color.h"
#include "base/Geometry.h"

#include <compare>
#include <optional>
#include <vector>

namespace engine {

/// A shader that does no more than its batches need, since software GL pays for every
/// instruction at every pixel. For the renderer's own use.
class GlProgram {
public:
    static constexpr unsigned positionAttribute = 0;
    static constexpr unsigned uvAttribute = 1;
    /// The picture is on texture unit 0 and the masks are on the units after it.
    static constexpr int firstMaskUnit = 1;
    /// What every GL ES 2 device has texture units and varyings for.
    static constexpr int mostMasks = 7;

    struct Features {
        bool textured = false;
        bool tinted = false;
        bool greyed = false;
        int masks = 0;
        auto operator<=>(const Features&) const = default;
    };

    explicit GlProgram(Features features);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void use() const;
    /// Lets the driver free its shader compiler, which otherwise keeps some megabytes from the first program
    /// that it builds to the end. Building one after that sets the compiler up again, for about 7 ms.
    static void releaseCompiler();
    /// Draws, with whatever program, pictures and vertices are bound, a triangle of no area. It draws no
    /// pixel, yet software GL readies itself for it as for any other: it compiles what it would draw with,
    /// and takes up a store for the part that it begins.
    static void drawNoArea();

    // These need the program to be in use.
    void setScreen(Rect screen);
    void setTint(Color color);
    void setMask(int index, const Affine& worldToUv, float alphaThreshold) const;

private:
    struct MaskUniforms {
        int transform;
        int ramp;
    };

    unsigned name_;
    int screenUniform_;
    int tintUniform_;
    std::vector<MaskUniforms> maskUniforms_;
    Rect screen_;
    std::optional<Color> tint_;
};

} // namespace engine
