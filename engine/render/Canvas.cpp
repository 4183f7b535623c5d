/*
 * Paints with Cairo directly into a Bitmap's memory: the surfaces wrap the pixels without copying
 * them, so these must stay in place while a context uses them.
 */
#include "render/Canvas.h"

#include <cairo.h>

namespace engine {
namespace {

/// A surface that shares the bitmap's pixels.
cairo_surface_t* surfaceOver(const Bitmap& bitmap)
{
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels.data()));
    return cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                                               bitmap.width * 4);
}

} // namespace

Canvas::Canvas(int width, int height) : bitmap_(Bitmap::blank(width, height))
{
    cairo_surface_t* surface = surfaceOver(bitmap_);
    context_ = cairo_create(surface);
    // The context holds its own reference, so the surface lives until the context is destroyed.
    cairo_surface_destroy(surface);
}

Canvas::~Canvas()
{
    cairo_destroy(context_);
}

void Canvas::setColor(Color color)
{
    cairo_set_source_rgba(context_, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
}

cairo_pattern_t* Canvas::setPicture(const Bitmap& picture)
{
    cairo_surface_t* surface = surfaceOver(picture);
    cairo_set_source_surface(context_, surface, 0, 0);
    cairo_surface_destroy(surface);
    cairo_pattern_t* pattern = cairo_get_source(context_);
    // Samples beyond the picture's edge repeat its border pixels instead of being transparent.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    return pattern;
}

Bitmap Canvas::finish()
{
    // Completes pending drawing and detaches Cairo from the pixels before they are moved out.
    cairo_surface_finish(cairo_get_target(context_));
    return std::move(bitmap_);
}

} // namespace engine
