/*
 * Parses a packaged XML file into a tree of `Element` values that own their strings, so the
 * parser's document can go once reading ends. `Element::read` loads the file and `convert` copies
 * it node by node, and each element and attribute keeps its place for later `Fault` messages.
 * Lookup and layering work on the finished tree alone.
 */
#include "ui/layout/Element.h"

#include "storage/Files.h"

#include <pugixml.hpp>

#include <algorithm>

namespace engine::layout {
namespace {

struct Source {
    const std::string& path;
    std::string_view text;

    // Lines count from 1: with two line breaks before `offset`, the place ends in ":3".
    std::string placeOf(std::ptrdiff_t offset) const
    {
        const std::string_view before = text.substr(0, static_cast<std::size_t>(offset));
        return path + ":" + std::to_string(std::ranges::count(before, '\n') + 1);
    }
};

Element convert(pugi::xml_node node, const Source& source, int depth)
{
    Element element{node.name(), source.placeOf(node.offset_debug())};
    if (node.type() != pugi::node_element)
        throw Fault(element.place, "stray text");
    // The root has depth 0, so depth 64 still passes and 65 throws.
    if (depth > MAX_DEPTH)
        throw Fault(element.place, "nested too deeply");
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (!element.attributes.emplace(attribute.name(), Attribute{attribute.value(), element.place}).second)
            throw Fault(element.place, inQuotes(attribute.name()) + " is given twice");
    }
    for (const pugi::xml_node child : node.children())
        element.children.push_back(convert(child, source, depth + 1));
    return element;
}

} // namespace

Element Element::read(const std::string& path)
{
    const auto text = readPackagedFile(path);
    if (!text)
        throw Fault(path, "no such file");
    const Source source{path, *text};
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text->data(), text->size()); !result)
        throw Fault(source.placeOf(result.offset), result.description());
    return convert(document.document_element(), source, 0);
}

const Attribute* Element::find(std::string_view name) const
{
    const auto found = attributes.find(name);
    return found == attributes.end() ? nullptr : &found->second;
}

const Attribute& Element::require(std::string_view name) const
{
    if (const Attribute* attribute = find(name))
        return *attribute;
    throw Fault(place, type + " lacks " + inQuotes(name));
}

void Element::overlay(Element top)
{
    // `merge` moves over only the names that `top` lacks, so `top` wins a clash: a=1, b=2 here and
    // b=3 on top give a=1, b=3. The type and place stay those of this element.
    top.attributes.merge(attributes);
    attributes = std::move(top.attributes);
    std::ranges::move(top.children, std::back_inserter(children));
}

std::string inQuotes(std::string_view text)
{
    return '"' + std::string(text) + '"';
}

} // namespace engine::layout
