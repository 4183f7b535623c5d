#pragma once

#include "render/DrawList.h"
#include "render/GlProgram.h"

#include <functional>
#include <set>
#include <span>
#include <vector>

namespace engine {

/// Which ways of drawing software GL has met, and the readying of it for those that coming frames draw.
/// For the renderer's own use.
///
/// Software GL compiles a shader for each combination of program, blending, filter, shape of picture and
/// frame buffer the first time one is drawn, which costs the frame that meets it several milliseconds. A
/// triangle of no area drawn with each new combination, in a frame before the one that shows it, has that
/// done in a frame of its own.
class ShaderWarmUp {
public:
    /// What software GL compiles a shader for.
    struct Combination {
        GlProgram::Features features;
        bool blends = false;
        bool filtered = false;
        /// Of the picture and then the masks, a bit for each side that is a power of two.
        unsigned evenSides = 0;
        /// Whether it is drawn into the renderer's kept frame rather than the window.
        bool intoKept = false;
        auto operator<=>(const Combination&) const = default;
    };
    /// The combination of a batch bound so.
    static Combination combinationOf(const DrawList::Batch& batch, const GlProgram::Features& features,
                                     bool blends, std::span<const DrawList::Mask> masks, bool intoKept);

    /// Notes that the combination is drawn; true if that is the first time.
    bool meet(const Combination& combination) { return met_.insert(combination).second; }

    /// Keeps what a coming frame draws, for the next warmUp(); it replaces what was kept before.
    void prepare(std::vector<DrawList::Batch> coming) { coming_ = std::move(coming); }
    bool hasComing() const { return !coming_.empty(); }
    /// Draws a triangle of no area with each batch kept by prepare() whose combination is new, into the frame
    /// buffer and with the vertex buffer that are bound. `bind` sets GL up to draw a batch, and says whether
    /// its combination is new (through meet()).
    void warmUp(const std::function<bool(const DrawList::Batch&)>& bind);

    /// A frame's count of the batches that met their combination first.
    void startFrame() { newInFrame_ = 0; }
    void countDrawn(bool isNew) { newInFrame_ += isNew ? 1 : 0; }
    int newInLastFrame() const { return newInFrame_; }

private:
    std::set<Combination> met_;
    std::vector<DrawList::Batch> coming_;
    int newInFrame_ = 0;
};

} // namespace engine
