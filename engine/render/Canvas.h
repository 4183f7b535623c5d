#pragma once

#include "base/Color.h"
#include "render/Bitmap.h"

using cairo_t = struct _cairo;
using cairo_pattern_t = struct _cairo_pattern;

namespace engine {

/// A transparent bitmap and the Cairo context that paints on it. For the engine's own use.
class Canvas {
public:
    Canvas(int width, int height);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    cairo_t* context() const { return context_; }
    void setColor(Color color);
    /// Paints with `picture`, whose top-left lies at the origin and which must outlive the canvas.
    cairo_pattern_t* setPicture(const Bitmap& picture);
    /// Ends the painting and gives up the result.
    Bitmap finish();

private:
    Bitmap bitmap_;
    cairo_t* context_;
};

} // namespace engine
