#pragma once

#include <memory>
#include <string_view>

using PangoLayout = struct _PangoLayout;
using PangoLayoutLine = struct _PangoLayoutLine;

/// What labels and web pages share of Pango. For the engine's own use, on the main thread.
namespace engine {

class Canvas;

namespace fonts {

/// All text is shaped unhinted at this one size and then scaled, so a new size costs no font
/// look-up and a text breaks at the same words in every window.
constexpr float shapingSize = 48;
/// How far below the middle of a line its baseline lies, as a share of the font size, for
/// capitals and digits to look centred.
constexpr float baselineBelowMiddle = 0.35F;

struct Face {
    bool bold = false;
    bool italic = false;
};

struct LayoutDeleter {
    void operator()(PangoLayout* layout) const;
};
using Layout = std::unique_ptr<PangoLayout, LayoutDeleter>;

/// Sets the fonts up on a worker (see base/WorkLane.h), while the caller goes on, as the program does while
/// its window opens. At most once, and before any text is shaped.
void prepareInBackground();

/// Any bytes as plain text at the shaping size.
Layout shape(std::string_view text, Face face);

/// Adds the outlines of a line's letters to the canvas's path, from (x, baseline).
void traceLetters(Canvas& canvas, const PangoLayoutLine& line, double x, double baseline);
/// Paints a line's colour emoji, which have no outlines.
void paintEmoji(Canvas& canvas, const PangoLayoutLine& line, double x, double baseline);

} // namespace fonts
} // namespace engine
