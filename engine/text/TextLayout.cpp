#include "text/TextLayout.h"

#include "render/Canvas.h"
#include "text/Fonts.h"
#include "text/Utf8.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

constexpr float smallestFontSize = 1;
constexpr float largestFontSize = 512;
constexpr float leastFitScale = 0.7F;
/// A text that would need more pixels than this is rasterised less finely.
constexpr float mostPixels = 4 << 20;

/// `value` within the limits; the lower one if it is not a number.
float bounded(float value, float least, float most)
{
    return value >= least ? std::min(value, most) : least;
}

int toPangoUnits(float shapedLength)
{
    constexpr float longest = 1e6F;
    return pango_units_from_double(bounded(shapedLength, -longest, longest));
}

float fromPangoUnits(int units)
{
    return static_cast<float>(pango_units_to_double(units));
}

Rect united(Rect a, Rect b)
{
    if (a.isEmpty() || b.isEmpty())
        return a.isEmpty() ? b : a;
    const Vec2 least{std::min(a.x, b.x), std::min(a.y, b.y)};
    return {least.x, least.y, std::max(a.right(), b.right()) - least.x, std::max(a.top(), b.top()) - least.y};
}

float alignedShare(TextAlign align)
{
    return align == TextAlign::Left ? 0 : align == TextAlign::Centre ? 0.5F : 1;
}

/// Pango's search for the end of such a word, anew on each line, would stall the frame.
bool hasEndlessWord(std::string_view text)
{
    constexpr int endless = 500;
    const auto isInWord = [](char byte, char space) { return byte != space; };
    return std::search_n(text.begin(), text.end(), endless, ' ', isInWord) != text.end();
}

/// Keeps Pango from adding a hyphen where it breaks a word, such as a name or a number.
void forbidHyphens(PangoLayout* layout)
{
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

} // namespace

/// Pango shapes and breaks the lines; we place them, evenly whatever their fonts. Lengths are points.
struct TextLayout::Shaped {
    struct Line {
        PangoLayoutLine* glyphs;
        float width;
        /// The left end of its baseline.
        Vec2 start;
    };

    Shaped(std::string_view text, TextStyle textStyle);

    void wrap();
    void fit();
    void placeLines();
    float toPoints(int pangoUnits) const { return fromPangoUnits(pangoUnits) * scale; }

    Rect inkBounds() const;
    template <class Draw>
    void forEachLine(Canvas& canvas, Vec2 offset, Draw draw) const;
    void paintShadow(Canvas& canvas) const;
    void paintLetters(Canvas& canvas, Vec2 offset, Color fill, Color outline) const;

    TextStyle style;
    fonts::Layout layout;
    float lineHeight;
    /// From the shaping size to points.
    float scale;
    std::vector<Line> lines;
    float textWidth = 0;
    Size size;
};

TextLayout::Shaped::Shaped(std::string_view text, TextStyle textStyle)
    : style(std::move(textStyle)),
      layout(fonts::shape(utf8::firstBytes(text, maxBytes), {.bold = style.bold || style.fontName == "bold"}))
{
    style.fontSize = bounded(style.fontSize, smallestFontSize, largestFontSize);
    style.outlineWidth = bounded(style.outlineWidth, 0, style.fontSize);
    lineHeight = std::round(style.fontSize * lineSpacing);
    scale = style.fontSize / fonts::shapingSize;
    if (style.wrapWidth > 0)
        wrap();
    else if (style.fitWidth > 0)
        fit();
    placeLines();
}

void TextLayout::Shaped::wrap()
{
    forbidHyphens(layout.get());
    const bool breaksAnywhere = style.breakAnywhere || hasEndlessWord(pango_layout_get_text(layout.get()));
    pango_layout_set_wrap(layout.get(), breaksAnywhere ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD_CHAR);
    // One unit of slack, so that a text wrapped at its own measured width stays on one line.
    pango_layout_set_width(layout.get(), toPangoUnits(style.wrapWidth / scale) + 1);
}

void TextLayout::Shaped::fit()
{
    int naturalWidth = 0;
    pango_layout_get_size(layout.get(), &naturalWidth, nullptr);
    if (toPoints(naturalWidth) <= style.fitWidth)
        return;
    const float needed = style.fitWidth / toPoints(naturalWidth);
    scale *= std::max(needed, leastFitScale);
    if (needed < leastFitScale) {
        pango_layout_set_width(layout.get(), toPangoUnits(style.fitWidth / scale));
        pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
    }
}

void TextLayout::Shaped::placeLines()
{
    for (GSList* link = pango_layout_get_lines_readonly(layout.get()); link; link = link->next) {
        auto* glyphs = static_cast<PangoLayoutLine*>(link->data);
        float width = 0;
        for (const GSList* run = glyphs->runs; run; run = run->next)
            width += toPoints(pango_glyph_string_get_width(static_cast<PangoGlyphItem*>(run->data)->glyphs));
        lines.push_back({glyphs, width});
        textWidth = std::max(textWidth, width);
    }
    if (const float limit = style.wrapWidth > 0 ? style.wrapWidth : style.fitWidth; limit > 0)
        textWidth = std::min(textWidth, limit);
    size = {style.wrapWidth > 0 ? style.wrapWidth : textWidth, lineHeight * static_cast<float>(lines.size())};

    float baseline = size.height - lineHeight / 2 - fonts::baselineBelowMiddle * fonts::shapingSize * scale;
    for (Line& line : lines) {
        line.start = {(size.width - line.width) * alignedShare(style.align), baseline};
        baseline -= lineHeight;
    }
}

/// The box around all that is painted.
Rect TextLayout::Shaped::inkBounds() const
{
    Rect letters;
    for (const Line& line : lines) {
        PangoRectangle ink;
        pango_layout_line_get_extents(line.glyphs, &ink, nullptr);
        letters = united(letters, {line.start.x + toPoints(ink.x),
                                   line.start.y - toPoints(ink.y) - toPoints(ink.height), toPoints(ink.width),
                                   toPoints(ink.height)});
    }
    if (letters.isEmpty())
        return {};
    const float margin = style.outlineWidth;
    const Rect outlined{letters.x - margin, letters.y - margin, letters.width + 2 * margin,
                        letters.height + 2 * margin};
    return united(outlined, Affine::translation(style.shadowOffset).bounds(outlined));
}

/// Calls `draw` with each line and its start in the canvas's units: the shaping size, y downwards.
template <class Draw>
void TextLayout::Shaped::forEachLine(Canvas& canvas, Vec2 offset, Draw draw) const
{
    for (const Line& line : lines) {
        const Vec2 start = (line.start + offset) / scale;
        draw(canvas, *line.glyphs, start.x, -start.y);
    }
}

void TextLayout::Shaped::paintShadow(Canvas& canvas) const
{
    // As a group, so that a translucent shadow is no darker where outline and letter overlap.
    const Color solid = style.shadowColor.withAlpha(255);
    cairo_push_group(canvas.context());
    paintLetters(canvas, style.shadowOffset, solid, solid);
    cairo_pop_group_to_source(canvas.context());
    cairo_paint_with_alpha(canvas.context(), style.shadowColor.a / 255.0);
}

/// Letters are filled as paths, which keeps their spacing even at every scale.
void TextLayout::Shaped::paintLetters(Canvas& canvas, Vec2 offset, Color fill, Color outline) const
{
    cairo_t* context = canvas.context();
    forEachLine(canvas, offset, fonts::traceLetters);
    if (style.outlineWidth > 0) {
        canvas.setColor(outline);
        cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(context, 2 * style.outlineWidth / scale);
        cairo_stroke_preserve(context);
    }
    canvas.setColor(fill);
    cairo_fill(context);
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style)
    : shaped_(std::make_shared<Shaped>(text, style))
{
}

Size TextLayout::size() const
{
    return shaped_->size;
}

float TextLayout::textWidth() const
{
    return shaped_->textWidth;
}

TextLayout::Raster TextLayout::rasterise(float pixelsPerPoint) const
{
    const Rect ink = shaped_->inkBounds();
    if (ink.isEmpty() || !std::isfinite(ink.width * ink.height) || !(pixelsPerPoint > 0))
        return {};

    // A clear pixel all round keeps the edges smooth when the text is turned or scaled.
    constexpr float border = 1;
    constexpr float longestSide = Bitmap::maxSide - 2 * (border + 2);
    const float density = std::min({pixelsPerPoint, longestSide / std::max(ink.width, ink.height),
                                    std::sqrt(mostPixels / (ink.width * ink.height))});
    // The first baseline lies on a pixel's edge.
    const float baseline = shaped_->lines.front().start.y;
    const float left = std::floor(ink.x * density) - border;
    const float top = std::ceil((ink.top() - baseline) * density) + border;
    const float width = std::ceil(ink.right() * density) + border - left;
    const float height = top - std::floor((ink.y - baseline) * density) + border;

    Canvas canvas(static_cast<int>(bounded(width, 1, Bitmap::maxSide)),
                  static_cast<int>(bounded(height, 1, Bitmap::maxSide)));
    cairo_translate(canvas.context(), -left, top + baseline * density);
    cairo_scale(canvas.context(), density * shaped_->scale, density * shaped_->scale);
    const TextStyle& style = shaped_->style;
    if (style.shadowOffset != Vec2{})
        shaped_->paintShadow(canvas);
    shaped_->paintLetters(canvas, {}, style.color, style.outlineColor);
    shaped_->forEachLine(canvas, {}, fonts::paintEmoji);

    return {std::make_shared<Texture>(canvas.finish()),
            {left / density, baseline + (top - height) / density, width / density, height / density}};
}

Rect TextLayout::caretRect(std::size_t byteIndex) const
{
    PangoLayout* layout = shaped_->layout.get();
    const std::string_view text = pango_layout_get_text(layout);
    const std::size_t index = utf8::firstBytes(text, byteIndex).size();
    // The text ends behind its last character, which in Arabic is on the left.
    const bool isAtEnd = index == text.size() && !text.empty() && !text.ends_with('\n');
    int lineIndex = 0;
    int x = 0;
    pango_layout_index_to_line_x(layout, static_cast<int>(isAtEnd ? utf8::previous(text, index) : index),
                                 isAtEnd, &lineIndex, &x);
    const float lineHeight = shaped_->lineHeight;
    return {shaped_->lines[lineIndex].start.x + shaped_->toPoints(x),
            size().height - lineHeight * static_cast<float>(lineIndex + 1), 0, lineHeight};
}

std::size_t TextLayout::indexAt(Vec2 point) const
{
    const auto lastLine = static_cast<float>(shaped_->lines.size() - 1);
    const float row = bounded((size().height - point.y) / shaped_->lineHeight, 0, lastLine);
    const Shaped::Line& line = shaped_->lines[static_cast<std::size_t>(row)];

    int start = 0;
    int charactersAfter = 0;
    pango_layout_line_x_to_index(line.glyphs, toPangoUnits((point.x - line.start.x) / shaped_->scale), &start,
                                 &charactersAfter);
    const std::string_view text = pango_layout_get_text(shaped_->layout.get());
    return start + utf8::firstCharacters(text.substr(start), charactersAfter).size();
}

} // namespace engine
