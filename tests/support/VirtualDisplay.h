#pragma once

#include "base/Geometry.h"

#include <sys/types.h>

#include <string>

/// A display server of its own, in memory, for as long as this object lives, on which a program shows a
/// real window that is copied out at every frame, as on a desktop. It ends with the process at the latest.
class VirtualDisplay {
public:
    /// Throws when no such server can be started.
    VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    /// Such as ":3", for DISPLAY.
    const std::string& name() const { return name_; }
    /// Taps the window of `process` at a point of its own pixels, from the top left.
    void tap(pid_t process, engine::Vec2 pixel) const;

private:
    pid_t server_ = 0;
    std::string name_;
};
