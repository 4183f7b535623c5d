/*
 * Edits one line of text around a caret kept as a byte index. New text passes through `asOneLine`
 * before it is stored, and the caret moves through the `utf8` helpers, as one character may take
 * several bytes.
 */
#include "ui/EditBuffer.h"

#include "text/Utf8.h"

namespace engine {
namespace {

bool isControl(char byte)
{
    // Where `char` is signed, bytes above 0x7F are negative and would count as control characters
    // without the cast.
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F';
}

// Text of line breaks alone gives an empty line, since `npos` + 1 wraps to 0.
std::string asOneLine(std::string_view text)
{
    // What is copied from elsewhere often ends in a line break, which is no part of it.
    std::string line = utf8::sanitised(text.substr(0, text.find_last_not_of("\r\n") + 1));
    std::ranges::replace(line, '\n', ' ');
    std::ranges::replace(line, '\t', ' ');
    // Comes after the replacements, as line breaks and tabs are control characters too.
    std::erase_if(line, isControl);
    return line;
}

} // namespace

void EditBuffer::setText(std::string_view text)
{
    // With the caret at 3 of 5 bytes, 2 follow it, so a new text of 4 bytes puts it at 2. A text
    // shorter than that distance puts it at 0.
    const std::size_t afterCaret = text_.size() - caret_;
    text_ = asOneLine(text);
    setCaret(text_.size() - std::min(afterCaret, text_.size()));
}

void EditBuffer::setCaret(std::size_t byteIndex)
{
    caret_ = utf8::firstBytes(text_, byteIndex).size();
}

bool EditBuffer::insert(std::string_view typed)
{
    const std::string line = asOneLine(typed);
    // `setText` may have exceeded the limit; the inner `min` then makes the room 0 instead of
    // letting the subtraction wrap.
    const std::size_t room = maxLength_ - std::min(maxLength_, utf8::length(text_));
    const std::string_view fitting = maxLength_ > 0 ? utf8::firstCharacters(line, room) : line;
    text_.insert(caret_, fitting);
    caret_ += fitting.size();
    return !fitting.empty();
}

bool EditBuffer::press(Key key)
{
    switch (key) {
    case Key::Backspace:
        return erase(utf8::previous(text_, caret_), caret_);
    case Key::Delete:
        return erase(caret_, utf8::next(text_, caret_));
    case Key::Left:
        caret_ = utf8::previous(text_, caret_);
        break;
    case Key::Right:
        caret_ = utf8::next(text_, caret_);
        break;
    case Key::Home:
        caret_ = 0;
        break;
    case Key::End:
        caret_ = text_.size();
        break;
    default:
        break;
    }
    return false;
}

// Leaves the caret where the erased bytes began, which suits both keys. An empty range changes
// nothing and gives false.
bool EditBuffer::erase(std::size_t from, std::size_t to)
{
    text_.erase(from, to - from);
    caret_ = from;
    return to > from;
}

} // namespace engine
