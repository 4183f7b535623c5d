#pragma once

#include "harness/Measurement.h"

/// What a frame costs while things move.
Measurements frameMeasurements();
/// How long the hall and each panel take to appear.
Measurements openingMeasurements();
/// How messages from a socket reach their receiver.
Measurements messageMeasurements();
/// How a long list of saved games opens, and what one more save costs beside them.
Measurements savedGameMeasurements();
/// The real program, seen from outside: its start, and its rest on a still screen.
Measurements programMeasurements();
/// A run from the login through a game of Ludo and one of Domino. It needs a process that has drawn nothing
/// yet, so it must come first.
Measurements tourMeasurements();
