#pragma once

#include "Window.h"

/// The floor of the frame figures: a cleared frame with one full-screen picture. It is plain GL in a window
/// of its own, so that no change to the renderer can move it.
class PictureFloor {
public:
    /// Shows a frame that is only cleared, and then the picture.
    explicit PictureFloor(const platform::WindowOptions& options);

    /// Draws the frame to its last pixel, and returns the milliseconds that took.
    double draw();

private:
    platform::Window window_;
};
