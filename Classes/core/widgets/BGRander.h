#pragma once

#include "core/Engine.h"

/// A backdrop: a picture scaled evenly until it covers the screen.
class BGRander : public Sprite {
public:
    /// Null if the picture is missing.
    static BGRander* createWithFilename(const std::string& path);

    /// Centres any node on the screen and scales it to cover it.
    static void coverScreen(Node& backdrop);

private:
    bool initWithFilename(const std::string& path);
};
