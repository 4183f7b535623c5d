#pragma once

#include "base/Color.h"
#include "render/DrawList.h"

#include <string>

/// A frame as the real GL back end draws it. Needs no display.
class Snapshot {
public:
    static Snapshot of(const engine::DrawList& list, int widthPx, int heightPx);

    int width() const { return bitmap_.width; }
    int height() const { return bitmap_.height; }
    /// The pixel at (x, y) from the top-left.
    engine::Color at(int x, int y) const;
    void save(const std::string& pngPath) const;

private:
    engine::Bitmap bitmap_;
};
