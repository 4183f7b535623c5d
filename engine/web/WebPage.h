#pragma once

#include "base/Geometry.h"
#include "render/Bitmap.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// An HTML document, laid out once for a view of a given size.
class WebPage {
public:
    /// Gives the bytes of a style sheet or picture that the page names, or the empty text.
    using Reader = std::function<std::string(const std::string& reference)>;

    WebPage(const std::string& html, Size view, const std::string& language, Reader read);
    ~WebPage();

    float height() const;
    /// The words that it shows, in the document's order.
    std::string text() const;
    /// A band across the page, from `top` points below its head.
    Bitmap paint(float top, int heightPixels, float pixelsPerPoint) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace engine
