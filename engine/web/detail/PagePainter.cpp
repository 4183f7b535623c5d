/*
 * Answers litehtml's calls while it lays out and draws a document. During layout it numbers fonts,
 * measures words and reads style sheets and pictures; the fonts and pictures are kept for the
 * drawing that follows. paint() then lends its canvas through canvas_, and boxes, pictures and
 * borders go onto it at once, while words wait in text_ until their line ends. A change of clip
 * therefore flushes text_ first, as does the end of paint().
 */
#include "web/detail/PagePainter.h"

#include "render/Canvas.h"
#include "render/PictureDecoder.h"

#include <cairo.h>
#include <glib.h>

#include <numbers>

namespace engine {
namespace {

constexpr int BOLD_WEIGHT = 600;
constexpr int MAX_FONT_SIZE = 400;

Color toColor(litehtml::web_color color)
{
    return {color.red, color.green, color.blue, color.alpha};
}

/// The box, `inset` inside its edges, with its corners rounded.
void traceBox(cairo_t* cairo, const litehtml::position& box, const litehtml::border_radiuses& radii,
              double inset = 0)
{
    constexpr double QUARTER = std::numbers::pi / 2;
    const auto corner = [&](int wanted, int x, int y, int towardsX, int towardsY, int quarters) {
        // No radius exceeds half the box's shorter side, so that corners can't overlap. In a box
        // of 100 by 40 a wanted 30 becomes 20; an inset of 2 then leaves a radius of 18 around the
        // same centre, 20 from both edges.
        const double radius = std::max(0.0, std::min({wanted, box.width / 2, box.height / 2}) - inset);
        const double reach = radius + inset;
        cairo_arc(cairo, x + towardsX * reach, y + towardsY * reach, radius, quarters * QUARTER,
                  (quarters + 1) * QUARTER);
    };
    cairo_new_sub_path(cairo);
    // cairo's angles grow clockwise from the right, as y points down, so quarter 2 runs from left
    // to top. The corners follow clockwise too, because a straight line joins each arc to the
    // last.
    corner(radii.top_left_x, box.left(), box.top(), 1, 1, 2);
    corner(radii.top_right_x, box.right(), box.top(), -1, 1, 3);
    corner(radii.bottom_right_x, box.right(), box.bottom(), -1, -1, 0);
    corner(radii.bottom_left_x, box.left(), box.bottom(), 1, -1, 1);
    cairo_close_path(cairo);
}

bool isDrawn(const litehtml::border& side)
{
    // litehtml lists none and hidden before the visible styles, so this drops both.
    return side.width > 0 && side.style > litehtml::border_style_hidden;
}

} // namespace

PagePainter::PagePainter(Size view, WebPage::Reader read) : view_(view), read_(std::move(read)) {}

void PagePainter::paint(litehtml::document& document, Canvas& canvas, const Box& area)
{
    canvas_ = &canvas;
    document.draw(0, 0, 0, &area);
    // No further word comes to complete the last line.
    text_.flush(canvas);
    canvas_ = nullptr;
}

PagePainter::Handle PagePainter::create_font(const char*, int size, int weight, litehtml::font_style style,
                                             unsigned decoration, litehtml::font_metrics* metrics)
{
    const PageText::Font font{.size = std::clamp(size, 1, MAX_FONT_SIZE),
                              .face = {weight >= BOLD_WEIGHT, style == litehtml::fontStyleItalic},
                              .isUnderlined = (decoration & litehtml::font_decoration_underline) != 0};
    if (metrics) {
        metrics->height = font.lineHeight();
        metrics->ascent = font.ascent();
        metrics->descent = metrics->height - metrics->ascent;
        metrics->x_height = font.size / 2;
        metrics->draw_spaces = true;
    }
    return text_.addFont(font);
}

int PagePainter::text_width(const char* text, Handle font)
{
    return text_.widthOf(text, font);
}

void PagePainter::draw_text(Handle, const char* text, Handle font, litehtml::web_color color, const Box& box)
{
    text_.addWord(*canvas_, {text, font, toColor(color), box.x, box.y, box.width});
}

void PagePainter::transform_text(std::string& text, litehtml::text_transform transform)
{
    if (transform != litehtml::text_transform_uppercase && transform != litehtml::text_transform_lowercase)
        return;
    const auto change = transform == litehtml::text_transform_uppercase ? g_utf8_strup : g_utf8_strdown;
    // A change of case can alter the length, so GLib returns a new string. It is copied into
    // `text` before its holder frees it at the end of the statement.
    text = std::unique_ptr<char, decltype(&g_free)>(change(text.c_str(), -1), g_free).get();
}

void PagePainter::load_image(const char* source, const char*, bool)
{
    // A picture that can't be decoded still gets an entry, without a bitmap, so it is not read
    // again.
    if (*source && !pictures_.contains(source))
        pictures_[source] = decodePicture(read_(source));
}

const Bitmap* PagePainter::pictureOf(const std::string& source) const
{
    const auto found = pictures_.find(source);
    return found != pictures_.end() && found->second ? &*found->second : nullptr;
}

void PagePainter::get_image_size(const char* source, const char*, litehtml::size& size)
{
    const Bitmap* picture = pictureOf(source);
    size.width = picture ? picture->width : 0;
    size.height = picture ? picture->height : 0;
}

void PagePainter::import_css(std::string& text, const std::string& url, std::string&)
{
    // Each sheet is read once, so that one which imports itself comes to an end.
    if (importedSheets_.insert(url).second)
        text = read_(url);
}

void PagePainter::draw_list_marker(Handle, const litehtml::list_marker& marker)
{
    // traceBox halves this: a marker 6 wide and high asks for 6 and gets 3, a full circle.
    const int radius = marker.marker_type == litehtml::list_style_type_square ? 0 : marker.pos.width;
    litehtml::border_radiuses radii;
    radii.top_left_x = radii.top_right_x = radii.bottom_left_x = radii.bottom_right_x = radius;
    traceBox(canvas_->context(), marker.pos, radii);
    canvas_->setColor(toColor(marker.color));
    cairo_fill(canvas_->context());
}

void PagePainter::draw_background(Handle, const litehtml::background_paint& background)
{
    cairo_t* cairo = canvas_->context();
    cairo_save(cairo);
    // Colour and picture both flood the clip, so this outline alone shapes them. The restore below
    // also undoes paintPicture's scaling.
    traceBox(cairo, background.border_box, background.border_radius);
    cairo_clip(cairo);
    if (background.color.alpha > 0) {
        canvas_->setColor(toColor(background.color));
        cairo_paint(cairo);
    }
    if (const Bitmap* picture = pictureOf(background.image))
        paintPicture(*picture, background);
    cairo_restore(cairo);
}

void PagePainter::paintPicture(const Bitmap& picture, const litehtml::background_paint& background)
{
    const litehtml::size shown = background.image_size;
    // A scale of zero would put the cairo context into a lasting error state.
    if (shown.width <= 0 || shown.height <= 0)
        return;
    cairo_t* cairo = canvas_->context();
    // A picture of 200 pixels shown 50 wide gets a scale of 0.25. This comes before setPicture
    // because caira ties a source to the transformation in force when it is set.
    cairo_translate(cairo, background.position_x, background.position_y);
    cairo_scale(cairo, static_cast<double>(shown.width) / picture.width,
                static_cast<double>(shown.height) / picture.height);
    const bool repeats = background.repeat != litehtml::background_repeat_no_repeat;
    cairo_pattern_set_extend(canvas_->setPicture(picture), repeats ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_NONE);
    cairo_paint(cairo);
}

void PagePainter::draw_borders(Handle, const litehtml::borders& borders, const Box& box, bool)
{
    cairo_t* cairo = canvas_->context();
    // Each side is the whole outline, seen through the strip along that side and its corners.
    const auto paintSide = [&](const litehtml::border& side, int x, int y, int width, int height) {
        if (!isDrawn(side))
            return;
        cairo_save(cairo);
        cairo_rectangle(cairo, x, y, width, height);
        cairo_clip(cairo);
        // A stroke lies half on each side of its path: for a width of 4 the path runs 2 inside the
        // box, and the stroke covers the outer 4.
        traceBox(cairo, box, borders.radius, side.width / 2.0);
        cairo_set_line_width(cairo, side.width);
        canvas_->setColor(toColor(side.color));
        cairo_stroke(cairo);
        cairo_restore(cairo);
    };
    // With a width of 1 and a radius of 10 this strip is 10 high, and so shows the curve that the
    // narrow side strips cut off. Top and bottom are painted last and cover the sides where they
    // meet.
    const int top = std::max(borders.top.width, borders.radius.top_left_x);
    const int bottom = std::max(borders.bottom.width, borders.radius.bottom_left_x);
    paintSide(borders.left, box.x, box.y, borders.left.width, box.height);
    paintSide(borders.right, box.right() - borders.right.width, box.y, borders.right.width, box.height);
    paintSide(borders.top, box.x, box.y, box.width, top);
    paintSide(borders.bottom, box.x, box.bottom() - bottom, box.width, bottom);
}

void PagePainter::set_clip(const Box& box, const litehtml::border_radiuses& radii, bool, bool)
{
    // The waiting words came before this clip and must not be cut by it. del_clip undoes the save,
    // so the two calls must pair up.
    text_.flush(*canvas_);
    cairo_save(canvas_->context());
    traceBox(canvas_->context(), box, radii);
    cairo_clip(canvas_->context());
}

void PagePainter::del_clip()
{
    // Words drawn under the clip must be painted before it is lifted.
    text_.flush(*canvas_);
    cairo_restore(canvas_->context());
}

void PagePainter::get_client_rect(Box& client) const
{
    client = Box(0, 0, static_cast<int>(view_.width), static_cast<int>(view_.height));
}

void PagePainter::get_media_features(litehtml::media_features& media) const
{
    media = {};
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = static_cast<int>(view_.width);
    media.height = media.device_height = static_cast<int>(view_.height);
}

} // namespace engine
