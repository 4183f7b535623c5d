#pragma once

#include <array>
#include <functional>
#include <optional>

namespace engine {

/// Learns whether the window's buffer still holds the last frame once it has been presented, as when
/// presenting copies the buffer rather than exchanging it. For the renderer's own use.
///
/// It changes the window's corner pixel, at the bottom left, by the least step that the buffer stores,
/// which no eye sees, and looks for the change after the frame has been presented.
class WindowFrameProbe {
public:
    using Pixel = std::array<unsigned char, 4>;
    /// Sets the window's corner pixel to a colour, as the renderer draws.
    using FillCorner = std::function<void(const Pixel&)>;

    /// Leaves the mark in the window's buffer, over what the frame drew there.
    void mark(const FillCorner& fill);
    /// Whether the window's buffer still holds the mark; if so it puts back what the frame drew. Either
    /// way the mark is gone, and a second call is false.
    bool findsMark(const FillCorner& fill);

private:
    struct Mark {
        Pixel left;
        Pixel drawn;
    };
    /// What mark() left in the corner, and what was drawn there.
    std::optional<Mark> mark_;
};

} // namespace engine
