#include "text/Fonts.h"

#include "base/WorkLane.h"
#include "render/Canvas.h"
#include "storage/Files.h"
#include "text/Utf8.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <future>
#include <string>

namespace engine::fonts {
namespace {

/// The game's own few Chinese letters come from a font of their own, made from the CJK font at build time, so
/// that only a player's name opens the full one, which is large.
constexpr const char* families = "Noto Sans,Noto Sans Arabic,Quontaplay Own Words,WenQuanYi Micro Hei";
constexpr std::string_view ownWordsFont = "Fonts/own_words.ttf";

/// Our own font set-up: it starts faster than the system's, and text looks the same on every machine.
constexpr const char* configuration = R"(
<fontconfig>
  <dir>/usr/share/fonts/truetype/noto</dir>
  <dir>/usr/share/fonts/truetype/wqy</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <include>/usr/share/fontconfig/conf.avail/10-scale-bitmap-fonts.conf</include>
  <alias binding="same"><family>emoji</family><prefer><family>Noto Color Emoji</family></prefer></alias>
</fontconfig>)";

PangoFontMap* makeFontMap()
{
    FcConfig* config = FcConfigCreate();
    FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(configuration), FcTrue);
    FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(packagedPath(ownWordsFont).c_str()));
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);
    return pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
}

PangoContext* makeContext()
{
    PangoFontMap* fontMap = makeFontMap();
    PangoContext* context = pango_font_map_create_context(fontMap);
    g_object_unref(fontMap);
    pango_context_set_language(context, pango_language_from_string("en"));
    pango_context_set_round_glyph_positions(context, FALSE);

    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    return context;
}

/// Valid UTF-8 with a space for each control character other than a line's end or a tab.
std::string printable(std::string_view text)
{
    std::string result = utf8::sanitised(text);
    const auto isControl = [](unsigned char c) { return c < ' ' && c != '\n' && c != '\r' && c != '\t'; };
    std::ranges::replace_if(result, isControl, ' ');
    return result;
}

Layout shapeWith(PangoContext* context, std::string_view text, Face face)
{
    Layout layout(pango_layout_new(context));

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family_static(font, families);
    pango_font_description_set_absolute_size(font, shapingSize * PANGO_SCALE);
    pango_font_description_set_weight(font, face.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font, face.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);

    pango_layout_set_text(layout.get(), printable(text).c_str(), -1);
    return layout;
}

/// Loads the faces that nearly every screen uses, so that its first words do not wait for them.
PangoContext* makeWarmContext()
{
    PangoContext* context = makeContext();
    for (const bool bold : {false, true}) {
        const Layout sample = shapeWith(context, "0", {.bold = bold});
        pango_layout_get_size(sample.get(), nullptr, nullptr);
    }
    return context;
}

std::future<PangoContext*>& contextInTheMaking()
{
    static std::future<PangoContext*> making;
    return making;
}

bool isEmoji(const PangoGlyphItem& run)
{
    PangoFont* font = run.item->analysis.font;
    FcBool isColoured = FcFalse;
    if (font)
        FcPatternGetBool(pango_fc_font_get_pattern(PANGO_FC_FONT(font)), FC_COLOR, 0, &isColoured);
    return isColoured;
}

/// Calls `draw` with each run of the line, from left to right, and the x at which it starts.
template <class Draw>
void forEachRun(const PangoLayoutLine& line, double x, Draw draw)
{
    for (const GSList* link = line.runs; link; link = link->next) {
        const auto& run = *static_cast<const PangoGlyphItem*>(link->data);
        draw(run, x);
        x += pango_units_to_double(pango_glyph_string_get_width(run.glyphs));
    }
}

} // namespace

void prepareInBackground()
{
    static WorkLane preparing;
    contextInTheMaking() = preparing.start(makeWarmContext);
}

void LayoutDeleter::operator()(PangoLayout* layout) const
{
    g_object_unref(layout);
}

Layout shape(std::string_view text, Face face)
{
    // Handed over once, and from then on used on this thread alone.
    static PangoContext* const context =
        contextInTheMaking().valid() ? contextInTheMaking().get() : makeContext();
    return shapeWith(context, text, face);
}

void traceLetters(Canvas& canvas, const PangoLayoutLine& line, double x, double baseline)
{
    forEachRun(line, x, [&](const PangoGlyphItem& run, double runX) {
        if (isEmoji(run))
            return;
        cairo_move_to(canvas.context(), runX, baseline);
        pango_cairo_glyph_string_path(canvas.context(), run.item->analysis.font, run.glyphs);
    });
}

void paintEmoji(Canvas& canvas, const PangoLayoutLine& line, double x, double baseline)
{
    forEachRun(line, x, [&](const PangoGlyphItem& run, double runX) {
        if (!isEmoji(run))
            return;
        cairo_move_to(canvas.context(), runX, baseline);
        pango_cairo_show_glyph_string(canvas.context(), run.item->analysis.font, run.glyphs);
    });
}

} // namespace engine::fonts
