#pragma once

/// The descriptor to which a program that has the probe preloaded writes one byte for each frame it shows.
constexpr int FRAME_PROBE_DESCRIPTOR = 100;
/// The variable that names a file, to which the probe appends the milliseconds of each frame's work after the
/// first, one number a line: from the end of the sleep before the frame to the start of the one after it, on
/// the thread that shows the frames. A frame late enough to skip its sleep counts with the next.
constexpr const char* FRAME_WORK_VARIABLE = "QUONTAPLAY_FRAME_WORK";
