#pragma once

#include "base/Color.h"
#include "base/Geometry.h"
#include "render/Texture.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Where lines lie in their box, whichever way the text reads.
enum class TextAlign { Left, Centre, Right };

struct TextStyle {
    /// "bold" is the default family's bold face; every other name is the default family.
    std::string fontName;
    float fontSize = 20;
    bool bold = false;
    TextAlign align = TextAlign::Left;
    /// Above 0, the width of the box, at which lines break.
    float wrapWidth = 0;
    /// Breaks lines between any two characters, not only between words.
    bool breakAnywhere = false;
    /// Above 0, a wider text shrinks to about 70% and then ends in an ellipsis. Unused when wrapping.
    float fitWidth = 0;
    Color color;
    Color outlineColor;
    float outlineWidth = 0;
    Color shadowColor;
    /// No shadow is drawn while this is zero.
    Vec2 shadowOffset;

    bool operator==(const TextStyle&) const = default;
};

/// Plain text, shaped and broken into lines. Any bytes are safe, none is read as markup, and what
/// exceeds `maxBytes` is left out. Copies are cheap. Main thread only.
class TextLayout {
public:
    static constexpr std::size_t maxBytes = 16 * 1024;
    /// A line's height as a multiple of the font size, the same in every script.
    static constexpr float lineSpacing = 1.3F;

    struct Raster {
        /// Null when there is nothing to see.
        TextureRef texture;
        /// Where it goes in the box from (0, 0) to size(), which outlines and tall letters overhang.
        Rect target;
    };

    TextLayout(std::string_view text, const TextStyle& style);

    /// As wide as the wrap width, or else as the longest line; at least one line high.
    Size size() const;
    /// The width of the longest line.
    float textWidth() const;
    /// The text in its colours, sharp at the given scale.
    Raster rasterise(float pixelsPerPoint) const;
    /// The caret before the character at `byteIndex`: no width, and one line high.
    Rect caretRect(std::size_t byteIndex) const;
    /// The byte index of the caret position nearest to a point of the box.
    std::size_t indexAt(Vec2 point) const;

private:
    struct Shaped;
    std::shared_ptr<const Shaped> shaped_;
};

} // namespace engine
