#pragma once

#include "base/Geometry.h"

#include <string>

namespace engine {

/// What an application may ask of the program that runs it.
class Host {
public:
    virtual ~Host() = default;

    virtual bool hasView() const = 0;
    /// Opens the view, in the proportions of `shape` unless the user chose a size, and tells
    /// `screen()` its frame.
    virtual void openView(const std::string& title, Size shape) = 0;

    virtual void setFrameInterval(float seconds) = 0;
    /// No time passes on the stage, and nothing from the network reaches it, until startFrames().
    virtual void stopFrames() = 0;
    virtual void startFrames() = 0;
};

} // namespace engine
