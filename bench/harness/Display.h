#pragma once

#include "View.h"

/// The game's own view of the stage, at the design size.
class Display {
public:
    static platform::WindowOptions windowOptions();

    /// Shows the stage as the game does, and waits for the last pixel. False if nothing had changed.
    bool show();
    /// Records what the stage shows now, as the game does at the start of showing it.
    void record() { view_.record(); }
    /// Shows what record() made as the game does, but returns once GL has been handed the frame.
    bool submit();
    /// Draws what was shown last again, every pixel of it, and waits for the last one.
    void redrawWhole();
    /// Waits for the last pixel.
    static void finishPixels();
    /// Takes GL back from another window.
    void makeCurrent() { view_.window().makeCurrent(); }

private:
    platform::View view_{windowOptions()};
};
