/*
 * Hands text and style changes to a text block, and draws that block with the node's tint.
 */
#include "scene/Label.h"

namespace engine {

// Delegates to the default constructor, which sets the centre anchor.
Label::Label(std::string text, const TextStyle& style) : Label()
{
    setText(std::move(text)).setStyle(style);
}

Label::Label(std::string text, float fontSize, Color color)
    : Label(std::move(text), TextStyle{.fontSize = fontSize, .color = color})
{
}

Label& Label::setText(std::string text)
{
    block_.setText(std::move(text));
    return *this;
}

Label& Label::setStyle(const TextStyle& style)
{
    block_.setStyle(style);
    return *this;
}

template <class T>
Label& Label::restyle(T TextStyle::*property, T value)
{
    // Changes one property in a copy of the style, so that the others are kept and the block
    // learns of the change through setStyle().
    TextStyle changed = style();
    changed.*property = std::move(value);
    return setStyle(changed);
}

Label& Label::setFontName(std::string name)
{
    return restyle(&TextStyle::fontName, std::move(name));
}

Label& Label::setTextColor(Color color)
{
    return restyle(&TextStyle::color, color);
}

Label& Label::setFitWidth(float width)
{
    return restyle(&TextStyle::fitWidth, width);
}

void Label::draw(DrawList& list, const DrawState& state)
{
    block_.draw(list, state.toWorld, tint(state));
}

} // namespace engine
