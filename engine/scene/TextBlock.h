#pragma once

#include "text/TextLayout.h"

#include <functional>
#include <optional>

namespace engine {

class DrawList;

/// A text with its style, laid out when first measured and rasterised when first seen.
/// Labels and widgets draw their texts through it.
class TextBlock {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);

    const TextLayout& layout() const;
    Size size() const { return layout().size(); }
    /// Records it with its lower-left corner at the origin of `toWorld`.
    void draw(DrawList& list, const Affine& toWorld, Color tint);

    /// Runs `drawing`, in which texts are rasterised only until about so many pixels have been made; those
    /// that are left are recorded as nothing. True if none was left. This spreads the words of a scene or
    /// a panel that is readied before it shows over as many frames as they need. `hasRasterised`, if given,
    /// tells whether any text was rasterised.
    static bool rasteriseWithin(long pixels, const std::function<void()>& drawing,
                                bool* hasRasterised = nullptr);

private:
    void invalidate();

    std::string text_;
    TextStyle style_;
    mutable std::optional<TextLayout> layout_;
    TextLayout::Raster raster_;
    /// The scale of `raster_`; 0 while there is none.
    float rasterScale_ = 0;
};

} // namespace engine
