#pragma once

#include <optional>
#include <string>

/// A measured quantity and the most that it may be.
struct Figure {
    std::string name;
    double value = 0;
    std::string unit;
    /// In `unit`, or in multiples of the floor if there is one.
    double target = 0;
    /// The same quantity for the least that could be done, measured in turns with it.
    std::optional<double> floor;
    /// What a reader must know about how it was measured.
    std::string remark;
    /// In `unit`, what the quantity may be beyond `target`, as what the floor cannot hold.
    double allowance = 0;

    double most() const { return target * floor.value_or(1) + allowance; }
    bool isMet() const { return value <= most(); }
};
