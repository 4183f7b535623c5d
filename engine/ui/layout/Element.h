#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::layout {

/// Something wrong in a layout or the theme. It never leaves the loader.
class Fault : public std::runtime_error {
public:
    Fault(const std::string& place, const std::string& what) : std::runtime_error(place + ": " + what) {}
};

struct Attribute {
    std::string value;
    /// Where it was written, as "file:line".
    std::string place;
};

/// An XML element of a layout or the theme.
struct Element {
    std::string type;
    std::string place;
    std::map<std::string, Attribute, std::less<>> attributes;
    std::vector<Element> children;

    /// The root element of a packaged file. Throws `Fault`.
    static Element read(const std::string& path);

    const Attribute* find(std::string_view name) const;
    /// Throws `Fault` if there is none.
    const Attribute& require(std::string_view name) const;
    /// Takes over the attributes of `top`, in place of its own, and appends its children.
    void overlay(Element top);
};

/// How deep elements, includes and styles may nest; a circle of them ends here.
constexpr int MAX_DEPTH = 64;

std::string inQuotes(std::string_view text);

} // namespace engine::layout
