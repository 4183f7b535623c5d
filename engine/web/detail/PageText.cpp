/*
 * Shapes words with Pango, measures them and paints them a line at a time. addWord gathers words
 * for as long as each begins where the last one ended; any other start flushes the line, which is
 * put into reading order and painted. Measuring and painting share one cache of shapes, made at a
 * single size and scaled to each font, so a word in several sizes is shaped once. The last line
 * waits for a call to flush.
 */
#include "web/detail/PageText.h"

#include "render/Canvas.h"
#include "text/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace engine {
namespace {

enum class Direction { Neutral, LeftToRight, RightToLeft };

/// That of the word's first letter.
Direction directionOf(const PageText::Word& word)
{
    // Digits, spaces and punctuation are passed over, so a word of nothing else is neutral. The
    // text must be valid UTF-8, as the step relies on each character's first byte.
    for (const char* at = word.text.c_str(); *at; at = g_utf8_next_char(at)) {
        const gunichar character = g_utf8_get_char(at);
        if (!g_unichar_isalpha(character))
            continue;
        const GUnicodeScript script = g_unichar_get_script(character);
        const bool isReversed = script == G_UNICODE_SCRIPT_ARABIC || script == G_UNICODE_SCRIPT_HEBREW;
        return isReversed ? Direction::RightToLeft : Direction::LeftToRight;
    }
    return Direction::Neutral;
}

/// Reverses the order in which the words stand, within the room that they take together.
void reverse(std::span<PageText::Word> words)
{
    // `words` must not be empty. Its ends are enough, as the words stand in order one way or the
    // other.
    const auto [left, right] =
        std::minmax(words.front(), words.back(), [](const auto& a, const auto& b) { return a.x < b.x; });
    // Taken before the loop, since `left` and `right` refer to words that it moves. Words at 0, 30
    // and 40 with widths 30, 10 and 20 give 60, and land at 30, 20 and 0.
    const int ends = left.x + right.x + right.width;
    for (PageText::Word& word : words)
        word.x = ends - word.x - word.width;
}

} // namespace

int PageText::Font::lineHeight() const
{
    return static_cast<int>(std::lround(static_cast<float>(size) * TextLayout::lineSpacing));
}

int PageText::Font::ascent() const
{
    return static_cast<int>(
        std::lround(static_cast<float>(size) * (TextLayout::lineSpacing / 2 + fonts::baselineBelowMiddle)));
}

std::size_t PageText::addFont(const Font& font)
{
    // The number is the new count, so the first font is 1 and fontOf takes one off.
    fonts_.push_back(font);
    return fonts_.size();
}

PangoLayout* PageText::shaped(const std::string& text, fonts::Face face)
{
    // A new key makes an empty entry, filled below. The cache keeps ownership of the layout
    // returned.
    fonts::Layout& layout = shapes_[{text, face.bold, face.italic}];
    if (!layout)
        layout = fonts::shape(text, face);
    return layout.get();
}

int PageText::widthOf(const std::string& text, std::size_t font)
{
    int width = 0;
    pango_layout_get_size(shaped(text, fontOf(font).face), &width, nullptr);
    return static_cast<int>(
        std::lround(pango_units_to_double(width) * fontOf(font).size / fonts::shapingSize));
}

void PageText::addWord(Canvas& canvas, Word word)
{
    // After a word at 40 that is 20 wide, only one at exactly 60 continues the line. Spaces arrive
    // as words too and leave no gap.
    if (!line_.empty() && line_.back().x + line_.back().width != word.x)
        flush(canvas);
    line_.push_back(std::move(word));
}

void PageText::flush(Canvas& canvas)
{
    reorderLine();
    for (const Word& word : line_)
        paintWord(canvas, word);
    line_.clear();
}

/// A line reads the way most of its words do; a run of words that read the other way stays together.
void PageText::reorderLine()
{
    // Reversing changes only x, never the order in line_, so these stay matched to their words.
    std::vector<Direction> directions(line_.size());
    std::transform(line_.begin(), line_.end(), directions.begin(), directionOf);
    // Neutral words have no vote, and a tie reads left to right.
    const bool isRightToLeft = std::ranges::count(directions, Direction::RightToLeft) >
                               std::ranges::count(directions, Direction::LeftToRight);
    const Direction main = isRightToLeft ? Direction::RightToLeft : Direction::LeftToRight;
    if (isRightToLeft)
        reverse(line_);

    for (std::size_t first = 0; first < line_.size(); ++first) {
        if (directions[first] == main || directions[first] == Direction::Neutral)
            continue;
        std::size_t last = first;
        // `last` stops at the run's last word with a direction, so neutral words after it keep
        // their place. In a left-to-right line of L, space, R, space, R, space, L, the run is the
        // third to the fifth.
        for (std::size_t i = first; i < line_.size() && directions[i] != main; ++i)
            last = directions[i] == Direction::Neutral ? last : i;
        reverse(std::span(line_).subspan(first, last - first + 1));
        first = last;
    }
}

void PageText::paintWord(Canvas& canvas, const Word& word)
{
    const Font& font = fontOf(word.font);
    const PangoLayoutLine& line = *pango_layout_get_line_readonly(shaped(word.text, font.face), 0);
    cairo_t* cairo = canvas.context();
    cairo_save(cairo);
    cairo_translate(cairo, word.x, word.y + font.ascent());
    canvas.setColor(word.color);
    if (font.isUnderlined) {
        // Drawn before the scaling, so it is in page pixels: a size of 28 puts it 3.5 below the
        // baseline and 2 thick. It spans the whole box, which joins it across words and spaces.
        cairo_rectangle(cairo, 0, font.size / 8.0, word.width, font.size / 14.0);
        cairo_fill(cairo);
    }
    cairo_scale(cairo, font.size / fonts::shapingSize, font.size / fonts::shapingSize);
    fonts::traceLetters(canvas, line, 0, 0);
    cairo_fill(cairo);
    fonts::paintEmoji(canvas, line, 0, 0);
    cairo_restore(cairo);
}

} // namespace engine
