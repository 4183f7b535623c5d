/*
 * Stands between a litehtml document and the canvas. The same object has to serve a document from
 * its layout to its last painting, and outlive it: the font numbers given out in layout index
 * text_, and the pictures loaded then are looked up again by name when backgrounds are drawn. The
 * drawing calls need canvas_, which is set only inside paint().
 */
#pragma once

#include "web/WebPage.h"
#include "web/detail/PageText.h"

#include <litehtml/litehtml.h>

#include <map>
#include <optional>
#include <set>

namespace engine {

/// What litehtml needs of its host: fonts, pictures and a surface. For web/ alone.
class PagePainter final : public litehtml::document_container {
public:
    PagePainter(Size view, WebPage::Reader read);

    // `document` must have been laid out with this container, as its font numbers mean nothing to
    // another.
    void paint(litehtml::document& document, Canvas& canvas, const litehtml::position& area);

private:
    using Handle = litehtml::uint_ptr;
    using Box = litehtml::position;

    Handle create_font(const char* face, int size, int weight, litehtml::font_style style,
                       unsigned decoration, litehtml::font_metrics* metrics) override;
    // Fonts stay in text_, since removing one would shift the numbers of those after it.
    void delete_font(Handle) override {}
    int text_width(const char* text, Handle font) override;
    void draw_text(Handle, const char* text, Handle font, litehtml::web_color color, const Box& box) override;
    void transform_text(std::string& text, litehtml::text_transform transform) override;
    // 12 points become 24 pixels, and the default font size below equals 13 points.
    int pt_to_px(int points) const override { return points * 2; }
    int get_default_font_size() const override { return DEFAULT_FONT_SIZE; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    void load_image(const char* source, const char* base, bool) override;
    void get_image_size(const char* source, const char* base, litehtml::size& size) override;
    void import_css(std::string& text, const std::string& url, std::string& base) override;

    void draw_list_marker(Handle, const litehtml::list_marker& marker) override;
    void draw_background(Handle, const litehtml::background_paint& background) override;
    void draw_borders(Handle, const litehtml::borders& borders, const Box& box, bool) override;
    void set_clip(const Box& box, const litehtml::border_radiuses& radii, bool, bool) override;
    void del_clip() override;

    void get_client_rect(Box& client) const override;
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(std::string&, std::string&) const override {}

    // A page here has no title bar, no pointer, no links to follow and no elements of its own.
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void set_cursor(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override
    {
        // Null lets litehtml build its own element for the tag.
        return nullptr;
    }

    // Null if the picture was not loaded or could not be decoded. Otherwise it points into
    // pictures_, where entries stay in place and are not erased.
    const Bitmap* pictureOf(const std::string& source) const;
    void paintPicture(const Bitmap& picture, const litehtml::background_paint& background);

    static constexpr int DEFAULT_FONT_SIZE = 26;

    Size view_;
    WebPage::Reader read_;
    PageText text_;
    std::map<std::string, std::optional<Bitmap>> pictures_;
    // The addresses already asked for, whether or not reading them gave any text.
    std::set<std::string> importedSheets_;
    /// Set while painting.
    Canvas* canvas_ = nullptr;
};

} // namespace engine
