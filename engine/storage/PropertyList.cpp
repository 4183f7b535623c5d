/*
 * Turns an XML property list into a Value by recursive descent over pugixml's tree. readElement()
 * chooses a reader by tag name, and the readers of arrays and dictionaries call it back for their
 * children, one level deeper. An element that can't be read gives none, which passes up through
 * its callers, so a list is taken whole or not at all. loadPropertyList() turns none into a
 * reported fault.
 */
#include "storage/PropertyList.h"

#include "base/Fault.h"
#include "storage/Files.h"

#include <pugixml.hpp>

#include <charconv>

namespace engine {
namespace {

constexpr int maxDepth = 64;

std::optional<Value> readElement(pugi::xml_node element, int depth);

template <class Number>
std::optional<Value> readNumber(std::string_view text)
{
    Number number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // The number must fill the whole text, and from_chars skips no leading space, so "12px" and "
    // 12" both give none.
    if (error != std::errc() || end != last)
        return std::nullopt;
    return number;
}

std::optional<Value> readArray(pugi::xml_node array, int depth)
{
    Value::Array items;
    for (const pugi::xml_node child : array) {
        if (child.type() != pugi::node_element)
            continue;
        auto item = readElement(child, depth + 1);
        if (!item)
            return std::nullopt;
        items.push_back(std::move(*item));
    }
    return items;
}

std::optional<Value> readDictionary(pugi::xml_node dictionary, int depth)
{
    Value::Dictionary members;
    for (pugi::xml_node child = dictionary.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        if (child.name() != std::string_view("key"))
            return std::nullopt;
        const char* key = child.child_value();
        // A second step within the loop, from key to value. After a last key without a value this
        // is a null node, whose empty name readElement() refuses.
        child = child.next_sibling();
        auto member = readElement(child, depth + 1);
        if (!member)
            return std::nullopt;
        members.emplace_back(key, std::move(*member));
    }
    return members;
}

std::optional<Value> readElement(pugi::xml_node element, int depth)
{
    const std::string_view kind = element.name();
    // Bounds the recursion: the outermost element has depth 0, so depth 64 is still read and 65
    // rejects the list.
    if (depth > maxDepth)
        return std::nullopt;
    if (kind == "dict")
        return readDictionary(element, depth);
    if (kind == "array")
        return readArray(element, depth);
    if (kind == "string")
        return element.child_value();
    if (kind == "integer")
        return readNumber<std::int64_t>(element.child_value());
    if (kind == "real")
        return readNumber<double>(element.child_value());
    if (kind == "true" || kind == "false")
        return kind == "true";
    return std::nullopt;
}

} // namespace

std::optional<Value> parsePropertyList(std::string_view text)
{
    pugi::xml_document document;
    // Without parse_ws_pcdata_single, a string of nothing but spaces would be read as empty.
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single))
        return std::nullopt;
    return readElement(document.child("plist").first_child(), 0);
}

Value loadPropertyList(std::string_view path)
{
    const auto text = readPackagedFile(path);
    if (auto list = parsePropertyList(text.value_or("")))
        return std::move(*list);
    reportFault(std::string(path) + (text ? ": not a valid property list" : ": no such file"));
    return {};
}

} // namespace engine
