#pragma once

/// The descriptor to which a program that has the probe preloaded writes one byte for each frame it shows.
constexpr int FRAME_PROBE_DESCRIPTOR = 100;
