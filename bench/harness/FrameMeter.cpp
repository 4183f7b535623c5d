/*
 * Takes one reading each of floor, recording, submission, whole frame and full redraw for a frame
 * that changed, and turns their medians into figures. Readings are stored only once submit() has
 * reported a drawn frame, so the five sets stay equally long.
 */
#include "harness/FrameMeter.h"

void FrameMeter::sample(const std::function<void()>& update)
{
    const double floor = floor_.draw();
    // Drawing the floor left its own window current, so GL must come back before the stage is
    // touched.
    display_.makeCurrent();

    const Stopwatch frame;
    update();
    // The frame's recording, in which lazy work such as new text is done, into the view's own list.
    display_.record();
    const double recording = frame.milliseconds();
    const ThreadClock submission;
    if (!display_.submit())
        return;
    const double submitting = submission.milliseconds();
    Display::finishPixels();
    // This watch has run since before the update, so the reading spans update, recording,
    // submission and the wait for pixels.
    frames_.add(frame.milliseconds());
    const Stopwatch redraw;
    display_.redrawWhole();
    redraws_.add(redraw.milliseconds());
    floors_.add(floor);
    recordings_.add(recording);
    submissions_.add(submitting);
}

Figure FrameMeter::wholeFrame(const std::string& name, double floors) const
{
    constexpr std::size_t fewestFrames = 50;
    require(frames_.count() >= fewestFrames, "hardly anything moves");
    return {name + ": frame", frames_.median(), "ms", floors, floors_.median()};
}

Figure FrameMeter::wholeRedraw(const std::string& name, double floors) const
{
    return {name + ": every pixel redrawn", redraws_.median(), "ms", floors, floors_.median()};
}

Figure FrameMeter::recording(const std::string& name, double milliseconds) const
{
    return {name + ": own code, recording", recordings_.median(), "ms", milliseconds};
}

Figure FrameMeter::submission(const std::string& name, double milliseconds) const
{
    return {name + ": own code, GL submission",
            submissions_.median(),
            "ms",
            milliseconds,
            std::nullopt,
            "the main thread's own time: its waits for software GL's threads are left out"};
}
