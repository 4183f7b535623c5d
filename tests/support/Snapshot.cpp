/*
 * Renders a draw list in a hidden window and keeps the pixels, which tests can then probe or save
 * as a PNG. The window and renderer last only for the drawing.
 */
#include "support/Snapshot.h"

#include "Window.h"
#include "render/Renderer.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>

Snapshot Snapshot::of(const engine::DrawList& list, int widthPx, int heightPx)
{
    // Must be set before the window is made, which is when the driver is chosen.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const platform::Window window({.size = {widthPx, heightPx}, .hidden = true});
    // Declared after the window, so it is destroyed first, while the window still exists.
    engine::Renderer renderer;
    renderer.draw(list, widthPx, heightPx);

    Snapshot snapshot;
    snapshot.bitmap_ = renderer.readPixels();
    return snapshot;
}

engine::Color Snapshot::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width() || y >= height()) {
        // Fails the test without ending it, and the caller goes on with a default colour.
        ADD_FAILURE() << "(" << x << ", " << y << ") lies outside the snapshot";
        return {};
    }
    return engine::Color::rgb(bitmap_.at(x, y));
}

void Snapshot::save(const std::string& pngPath) const
{
    // Cairo wants writable pixels and does not own them, so the copy has to outlive the surface.
    engine::Bitmap copy = bitmap_;
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(copy.pixels.data()),
                                            CAIRO_FORMAT_RGB24, width(), height(), width() * 4);
    EXPECT_EQ(cairo_surface_write_to_png(surface, pngPath.c_str()), CAIRO_STATUS_SUCCESS) << pngPath;
    cairo_surface_destroy(surface);
}
