#pragma once

#include "harness/Measurement.h"

/// What a frame costs while things move.
Measurements frameMeasurements();
/// How long the hall and each panel take to appear.
Measurements openingMeasurements();
