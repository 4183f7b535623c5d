#pragma once

#include "harness/Display.h"
#include "harness/Measurement.h"
#include "harness/PictureFloor.h"
#include "harness/Samples.h"

/// Times frames of the stage in turns with the one-picture frame, so that a busy machine slows both alike.
class FrameMeter {
public:
    ~FrameMeter() { display_.makeCurrent(); }

    /// Times `update`, which runs the frame, and the drawing. A frame that changes nothing is left out.
    void sample(const std::function<void()>& update);

    /// The whole frame as the game draws it, redrawing what changed, which may take `floors` times the
    /// one-picture frame.
    Figure wholeFrame(const std::string& name, double floors) const;
    /// The same frame drawn again with every pixel, as after a change of scene: what batching pays for.
    Figure wholeRedraw(const std::string& name, double floors) const;
    /// The update and the first recording of what to draw, in which lazy work such as new text is done:
    /// all that comes before GL.
    Figure recording(const std::string& name, double milliseconds) const;
    /// Handing the frame to GL, up to the wait for its pixels.
    Figure submission(const std::string& name, double milliseconds) const;

private:
    PictureFloor floor_{Display::windowOptions()};
    Display display_;
    Samples floors_;
    Samples frames_;
    Samples redraws_;
    Samples recordings_;
    Samples submissions_;
};
