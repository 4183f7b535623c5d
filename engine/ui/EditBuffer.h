#pragma once

#include "scene/Keyboard.h"

#include <string>

namespace engine {

/// One line of valid UTF-8 and a caret, as typing changes them.
class EditBuffer {
public:
    const std::string& text() const { return text_; }
    /// The limit does not apply. The caret keeps its distance from the end, so that a filter which
    /// takes back what was just typed leaves the caret where it was.
    void setText(std::string_view text);
    /// In characters; 0 is no limit.
    void setMaxLength(std::size_t characters) { maxLength_ = characters; }

    /// A byte index at the start of a character, or the text's size.
    std::size_t caret() const { return caret_; }
    void setCaret(std::size_t byteIndex);

    /// Inserts as much as the limit allows, with line breaks and tabs as spaces and without other
    /// control characters. Returns whether the text changed.
    bool insert(std::string_view typed);
    /// Moves the caret or erases. Returns whether the text changed.
    bool press(Key key);

private:
    bool erase(std::size_t from, std::size_t to);

    std::string text_;
    std::size_t caret_ = 0;
    std::size_t maxLength_ = 0;
};

} // namespace engine
