/*
 * Reads the shared colours and styles into two maps and answers lookups by name. The constructor
 * defines the entries in file order. A style's attribute names are checked then, but its base only
 * when the style is looked up, which is also when the chain of bases is merged.
 */
#include "ui/layout/Theme.h"

#include "ui/layout/NodeKinds.h"

#include <charconv>
#include <optional>

namespace engine::layout {
namespace {

std::optional<Color> hexColor(std::string_view text)
{
    // `std::size` of a literal counts its closing null, which here makes up for the '#': 9
    // characters with alpha, 7 without.
    const bool hasAlpha = text.size() == std::size("RRGGBBAA");
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::size("RRGGBB")))
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* last = text.data() + text.size();
    if (std::from_chars(text.data() + 1, last, bits, 16).ptr != last)
        return std::nullopt;
    // "#FF800080" splits into FF8000 for the colour and, through the cast to 8 bits, 80 for the
    // alpha.
    return hasAlpha ? Color::rgb(bits >> 8).withAlpha(static_cast<std::uint8_t>(bits)) : Color::rgb(bits);
}

void checkStyleAttributes(const Element& style)
{
    for (const auto& [name, attribute] : style.attributes) {
        if (name != "base" && !anyKindTakes(name))
            throw Fault(attribute.place, "no element has an attribute " + inQuotes(name));
    }
}

} // namespace

Theme::Theme(const std::string& path)
{
    for (Element& entry : Element::read(path).children)
        define(std::move(entry));
}

void Theme::define(Element entry)
{
    // A copy, since the attribute is erased next and the name is still needed as the key and for
    // the `Fault` below.
    const Attribute name = entry.require("name");
    entry.attributes.erase("name");
    bool isNew = false;
    if (entry.type == "Color") {
        // The value may itself name a colour defined earlier in the file; one defined further down
        // is still unknown here.
        isNew = colors_.emplace(name.value, color(entry.require("value").value, entry.place)).second;
    } else if (entry.type == "Style") {
        checkStyleAttributes(entry);
        isNew = styles_.emplace(name.value, std::move(entry)).second;
    } else {
        throw Fault(entry.place, "unknown element " + inQuotes(entry.type));
    }
    if (!isNew)
        throw Fault(name.place, inQuotes(name.value) + " is defined twice");
}

Color Theme::color(std::string_view text, const std::string& place) const
{
    if (const auto literal = hexColor(text))
        return *literal;
    const auto named = colors_.find(text);
    if (named == colors_.end())
        throw Fault(place, "unknown colour " + inQuotes(text));
    return named->second;
}

Element Theme::style(const Attribute& name, int depth) const
{
    const auto found = styles_.find(name.value);
    if (found == styles_.end())
        throw Fault(name.place, "unknown style " + inQuotes(name.value));
    if (depth > MAX_DEPTH)
        throw Fault(name.place, "style " + inQuotes(name.value) + " is based on itself");
    const Attribute* base = found->second.find("base");
    // The base goes underneath, so this style's attributes win. "base" itself stays in the result
    // until the resolver drops it, as no kind takes it.
    Element merged = base ? style(*base, depth + 1) : Element{};
    merged.overlay(found->second);
    return merged;
}

std::set<std::string, std::less<>> Theme::pictures() const
{
    std::set<std::string, std::less<>> paths;
    for (const auto& [name, style] : styles_) {
        for (const auto& [attribute, value] : style.attributes) {
            if (namesPicture(attribute) && !value.value.empty())
                paths.insert(value.value);
        }
    }
    return paths;
}

} // namespace engine::layout
