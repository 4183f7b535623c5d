#pragma once

#include "scene/Node.h"
#include "scene/TextBlock.h"

namespace engine {

/// Plain text, as large as it measures and anchored at its centre; white unless told otherwise.
class Label : public Node {
public:
    Label() { setAnchor({0.5F, 0.5F}); }
    Label(std::string text, const TextStyle& style);
    Label(std::string text, float fontSize, Color color = colors::white);

    const std::string& text() const { return block_.text(); }
    Label& setText(std::string text);
    const TextStyle& style() const { return block_.style(); }
    Label& setStyle(const TextStyle& style);
    Label& setFontName(std::string name);
    Label& setTextColor(Color color);
    Label& setFitWidth(float width);

    Size size() const override { return block_.size(); }
    /// The width of the longest line, which for a wrapping label may be less than its own.
    float textWidth() const { return block_.layout().textWidth(); }

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    template <class T>
    Label& restyle(T TextStyle::*property, T value);

    TextBlock block_;
};

} // namespace engine
