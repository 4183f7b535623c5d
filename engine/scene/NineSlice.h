#pragma once

#include "scene/Sprite.h"

namespace engine {

/// A sprite whose borders keep their size at any size of its own.
class NineSlice : public Sprite {
public:
    NineSlice() = default;
    NineSlice(const std::string& path, Rect centre) { setSlicedFile(path, centre); }

    /// `centre` is the area that stretches, counted from the picture's top left.
    bool setSlicedFile(const std::string& path, Rect centre)
    {
        if (!setFile(path))
            return false;
        setSlice(Insets::around(centre, picture().size()));
        return true;
    }
};

} // namespace engine
