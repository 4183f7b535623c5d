#pragma once

#include "base/Color.h"
#include "text/Fonts.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

/// Measures and paints the words of a web page. litehtml places every line from left to right, so
/// the words of a line are gathered here, and those that read the other way change places.
class PageText {
public:
    struct Font {
        int size;
        fonts::Face face;
        bool isUnderlined;

        int lineHeight() const;
        int ascent() const;
    };

    /// A word or a space, and the top left of its box.
    struct Word {
        std::string text;
        std::size_t font;
        Color color;
        int x;
        int y;
        int width;
    };

    /// Returns the number by which words name it.
    std::size_t addFont(const Font& font);
    int widthOf(const std::string& text, std::size_t font);

    /// The word is painted once its line is complete.
    void addWord(Canvas& canvas, Word word);
    /// Paints the words that wait.
    void flush(Canvas& canvas);

private:
    const Font& fontOf(std::size_t number) const { return fonts_.at(number - 1); }
    PangoLayout* shaped(const std::string& text, fonts::Face face);
    void reorderLine();
    void paintWord(Canvas& canvas, const Word& word);

    std::vector<Font> fonts_;
    std::map<std::tuple<std::string, bool, bool>, fonts::Layout> shapes_;
    std::vector<Word> line_;
};

} // namespace engine
