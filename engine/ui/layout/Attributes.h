#pragma once

#include "scene/Picture.h"
#include "ui/layout/Theme.h"

#include <optional>

namespace engine::layout {

/// Reads an element's attributes as values. An absent one gives none; a malformed one throws `Fault`.
class Attributes {
public:
    /// Percentages are of `parent`.
    Attributes(const Element& element, const Theme& theme, Size parent)
        : element_(element), theme_(theme), parent_(parent)
    {
    }

    /// Empty if absent.
    std::string text(std::string_view name) const;
    std::optional<bool> flag(std::string_view name) const;
    /// The index of the word among `words`; 0 if absent.
    int choice(std::string_view name, std::initializer_list<std::string_view> words) const;
    std::optional<float> number(std::string_view name) const;
    std::optional<int> integer(std::string_view name) const;
    /// A number, or a percentage of the parent's width.
    std::optional<float> width(std::string_view name) const;
    /// Two numbers, or one for both.
    std::optional<Vec2> factors(std::string_view name) const;
    /// Two numbers or percentages.
    std::optional<Vec2> point(std::string_view name) const;
    std::optional<Size> size(std::string_view name) const;
    Insets insets(std::string_view name) const;
    std::optional<Color> color(std::string_view name) const;

    struct Effect {
        Color color;
        std::vector<float> numbers;
    };
    /// A colour and then `count` numbers.
    std::optional<Effect> effect(std::string_view name, std::size_t count) const;

private:
    const Element& element_;
    const Theme& theme_;
    Size parent_;
};

} // namespace engine::layout
