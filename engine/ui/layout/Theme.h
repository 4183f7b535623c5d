#pragma once

#include "base/Color.h"
#include "ui/layout/Element.h"

#include <set>

namespace engine::layout {

/// The named colours and styles that all layouts share. Every function may throw `Fault`.
class Theme {
public:
    Theme() = default;
    explicit Theme(const std::string& path);

    /// From "#RRGGBB", "#RRGGBBAA" or a colour's name.
    Color color(std::string_view text, const std::string& place) const;
    /// The attributes and children of the style that `name` names, those of its bases included.
    Element style(const Attribute& name, int depth = 0) const;
    /// The pictures that its styles name, which the layouts share.
    std::set<std::string, std::less<>> pictures() const;

private:
    void define(Element entry);

    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, Element> styles_;
};

} // namespace engine::layout
