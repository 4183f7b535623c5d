#include "harness/FrameMeter.h"

#include "scene/Stage.h"

void FrameMeter::sample(const std::function<void()>& update)
{
    const double floor = floor_.draw();
    display_.makeCurrent();

    const Stopwatch frame;
    update();
    const double updating = frame.milliseconds();
    if (!display_.show())
        return;
    frames_.add(frame.milliseconds());
    floors_.add(floor);

    // The view records and draws in one call, so the recording is timed by doing it again.
    const Stopwatch recording;
    engine::stage().record(list_);
    ownCode_.add(updating + recording.milliseconds());
}

Figure FrameMeter::wholeFrame(const std::string& name, double floors) const
{
    constexpr std::size_t fewestFrames = 50;
    require(frames_.count() >= fewestFrames, "hardly anything moves");
    return {name + ": frame", frames_.median(), "ms", floors, floors_.median()};
}

Figure FrameMeter::ownCode(const std::string& name) const
{
    return {name + ": own code", ownCode_.median(), "ms", 1};
}
