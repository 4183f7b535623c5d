/*
 * A label that is its own control: the default constructor, which the others go through, hands the
 * label to Tappable as the node to listen on.
 */
#pragma once

#include "scene/Label.h"
#include "ui/Tappable.h"

namespace engine {

/// A label that can take taps.
class Text : public Label, public Tappable {
public:
    Text() : Tappable(static_cast<Node&>(*this)) {}
    Text(std::string text, const TextStyle& style) : Text() { setText(std::move(text)).setStyle(style); }
    Text(std::string text, float fontSize, Color color = colors::white)
        : Text(std::move(text), TextStyle{.fontSize = fontSize, .color = color})
    {
    }
};

} // namespace engine
