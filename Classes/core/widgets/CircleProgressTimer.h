#pragma once

#include "core/Engine.h"

/// The ring over a seat's avatar that empties while a turn's time runs out. It calls nobody at the end.
class CircleProgressTimer : public RadialProgress {
public:
    /// A hidden ring; null if the picture is missing.
    static CircleProgressTimer* createWithSpAndTime(const std::string& picture, float seconds);

    /// Shows the ring full and starts to empty it, also if it was running.
    void countdownStart();
    /// Stops, empties and hides it.
    void countdownEnd();

private:
    bool initWithSpAndTime(const std::string& picture, float seconds);

    float stepSeconds_ = 0;
};
