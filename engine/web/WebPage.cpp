/*
 * Lays out an HTML page once with litehtml and paints bands of it on demand. The constructor loads
 * the default style, shortens and cleans the source, and renders it at the view's width; height,
 * text and painting all read that finished layout. Layout positions are in points, and `paint`
 * maps them to pixels.
 */
#include "web/WebPage.h"

#include "render/Canvas.h"
#include "text/Utf8.h"
#include "web/detail/PagePainter.h"

#include <cairo.h>

namespace engine {
namespace {

/// What lies beyond this is left out, since laying a page out takes a frame's time.
constexpr std::size_t MAX_PAGE_BYTES = 256 * 1024;

// Elements of the class `translation` start hidden; the constructor adds a rule that shows those
// in the chosen language.
constexpr const char* DEFAULT_STYLE = R"(
    html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, hr, pre, blockquote, center,
    header, footer, main, nav, section, article, aside, figure, figcaption, address { display: block }
    head, link, meta, script, style, title, template, .translation { display: none }
    html { width: 100% }
    body { margin: 16px }
    p, ul, ol, dl, pre, blockquote, figure { margin: 0.7em 0 }
    h1, h2, h3, h4, h5, h6 { margin: 0.9em 0 0.4em; font-weight: bold }
    h1 { font-size: 1.7em }
    h2 { font-size: 1.35em }
    h3 { font-size: 1.15em }
    b, strong, th, dt { font-weight: bold }
    i, em, cite { font-style: italic }
    u, a { text-decoration: underline }
    a { color: #145db8 }
    small { font-size: 0.85em }
    center, th { text-align: center }
    pre { white-space: pre-wrap }
    ul, ol, dd, blockquote { padding-left: 1.5em }
    ul { list-style-type: disc }
    ol { list-style-type: decimal }
    li { display: list-item }
    br { display: block }
    hr { margin: 0.7em 0; border-top: 1px solid #999 }
    img { display: inline-block }
    table { display: table; border-collapse: separate; border-spacing: 2px }
    thead { display: table-header-group }
    tbody { display: table-row-group }
    tfoot { display: table-footer-group }
    tr { display: table-row }
    td, th { display: table-cell; padding: 2px; vertical-align: middle }
    [dir="rtl"] { text-align: right }
)";

void appendShownText(litehtml::element& element, std::string& text)
{
    if (element.get_display() == litehtml::display_none)
        return;
    const auto count = static_cast<int>(element.get_children_count());
    // Text is taken from leaves only, so that none is gathered twice and a hidden element keeps
    // its whole subtree out.
    if (count == 0)
        element.get_text(text);
    for (int i = 0; i < count; ++i)
        appendShownText(*element.get_child(i), text);
}

} // namespace

// The order of the members matters: they are destroyed in reverse, so the document goes before the
// painter and the context whose addresses it was given.
struct WebPage::State {
    Size view;
    PagePainter painter;
    litehtml::context context;
    litehtml::document::ptr document;
};

WebPage::WebPage(const std::string& html, Size view, const std::string& language, Reader read)
    : state_(new State{view, PagePainter(view, std::move(read))})
{
    // The attribute selector makes this rule more specific than the one that hides the class, so
    // it wins.
    const std::string showLanguage = ".translation[lang=\"" + language + "\"] { display: block }";
    state_->context.load_master_stylesheet((DEFAULT_STYLE + showLanguage).c_str());
    const std::string source = utf8::sanitised(utf8::firstBytes(html, MAX_PAGE_BYTES));
    state_->document = litehtml::document::createFromUTF8(source.c_str(), &state_->painter, &state_->context);
    state_->document->render(static_cast<int>(view.width));
}

WebPage::~WebPage() = default;

float WebPage::height() const
{
    return static_cast<float>(state_->document->height());
}

std::string WebPage::text() const
{
    std::string text;
    if (const auto root = state_->document->root())
        appendShownText(*root, text);
    return text;
}

Bitmap WebPage::paint(float top, int heightPixels, float pixelsPerPoint) const
{
    const float width = state_->view.width;
    // Rounded up so that a fraction of a pixel is not cut off: 375 points at 1.5 pixels each need
    // 563.
    Canvas canvas(std::clamp(static_cast<int>(std::ceil(width * pixelsPerPoint)), 1, Bitmap::maxSide),
                  heightPixels);
    // Scaling comes first so that `top` counts in points: with `top` 100 and 2 pixels per point, y
    // = 150 lands on pixel row 100.
    cairo_scale(canvas.context(), pixelsPerPoint, pixelsPerPoint);
    cairo_translate(canvas.context(), 0, -top);

    // Letters overhang their boxes, so what lies just outside the band is painted too.
    constexpr int OVERHANG = 16;
    // In points, like the layout. For `top` 100, 400 pixels and 2 pixels per point, the band
    // starts at 84 and is 200 + 32 = 232 high, so it ends at 316, 16 beyond what shows.
    const litehtml::position band(0, static_cast<int>(top) - OVERHANG, static_cast<int>(width),
                                  static_cast<int>(static_cast<float>(heightPixels) / pixelsPerPoint) +
                                      2 * OVERHANG);
    state_->painter.paint(*state_->document, canvas, band);
    return canvas.finish();
}

} // namespace engine
