#pragma once

#include "core/Engine.h"

namespace engine {
class Skeleton;
}

/// The die of a seat, centred on its origin.
class LDDie : public Node {
public:
    /// `onLanded` gets the value each time a roll has ended.
    explicit LDDie(std::function<void(int value)> onLanded);

    /// Tumbles, with its sound, and lands on `value`. A value that no die has is passed over.
    void roll(int value);
    void rest();

private:
    Skeleton* animation_;
};
