/*
 * Turns elements as written into ones that need no further lookup of includes or styles.
 * `resolved` flattens an element, drops what its kind does not take, checks its pictures and adds
 * its caption, then does the same for each child. `flattened` and `baseOf` call each other to
 * follow a chain of includes. Depth grows with each child level and each include, so a circle of
 * files ends in a `Fault`.
 */
#include "ui/layout/Resolve.h"

#include "render/Texture.h"
#include "storage/Files.h"
#include "ui/layout/NodeKinds.h"

namespace engine::layout {
namespace {

// Of the button's width: on a button 200 wide the caption fits into 172.
constexpr const char* CAPTION_WIDTH = "86%";

/// The included file's root, or else a bare element of the same kind.
Element baseOf(Element& element, const Theme& theme, int depth);

/// The element on top of its style, on top of what it includes. Its children are left as they are.
Element flattened(Element element, const Theme& theme, int depth)
{
    if (depth > MAX_DEPTH)
        throw Fault(element.place, "nested too deeply, or included in itself");
    Element flat = baseOf(element, theme, depth);
    for (const auto& [name, attribute] : element.attributes) {
        // Checked against the kind that an include turned into, so an `Include` may carry whatever
        // the included root takes.
        if (!kindTakes(flat.type, name))
            throw Fault(attribute.place, flat.type + " has no attribute " + inQuotes(name));
    }
    if (const Attribute* style = element.find("style"))
        flat.overlay(theme.style(*style));
    flat.overlay(std::move(element));
    return flat;
}

Element baseOf(Element& element, const Theme& theme, int depth)
{
    if (isKind(element.type))
        return {element.type, element.place};
    if (element.type != "Include")
        throw Fault(element.place, "unknown element " + inQuotes(element.type));
    const std::string path = element.require("file").value;
    // This names the layout, not a picture. Left in, it would replace the "file" of an included
    // Sprite.
    element.attributes.erase("file");
    if (!packagedFileExists(path))
        throw Fault(element.place, "no layout " + inQuotes(path));
    return flattened(Element::read(path), theme, depth + 1);
}

void checkPictures(const Element& element)
{
    for (const auto& [name, path] : element.attributes) {
        if (!namesPicture(name) || path.value.empty())
            continue;
        if (!packagedFileExists(path.value) || !Texture::load(path.value))
            throw Fault(path.place, "no picture " + inQuotes(path.value));
    }
}

void addCaption(Element& button, const Attribute& text)
{
    Element caption{"Text", text.place};
    // As the caption's own attributes these win over the same names in "captionStyle": a style can
    // change the font size, but not the fit or the alignment.
    caption.attributes = {
        {"name", {"title"}}, {"text", text}, {"fit", {CAPTION_WIDTH}}, {"align", {"centre"}}};
    if (const Attribute* style = button.find("captionStyle"))
        caption.attributes.emplace("style", *style);
    button.children.push_back(std::move(caption));
}

Element resolved(Element written, const Theme& theme, int depth)
{
    Element element = flattened(std::move(written), theme, depth);
    // A style may serve several kinds of element; each keeps what applies to it.
    std::erase_if(element.attributes,
                  [&](const auto& entry) { return !kindTakes(element.type, entry.first); });
    checkPictures(element);
    // Comes before the loop below, so that the caption is resolved like a written child and gets
    // its style.
    if (const Attribute* caption = element.find("caption"))
        addCaption(element, *caption);
    for (Element& child : element.children)
        child = resolved(std::move(child), theme, depth + 1);
    return element;
}

} // namespace

Element readResolved(const std::string& path, const Theme& theme)
{
    return resolved(Element::read(path), theme, 0);
}

} // namespace engine::layout
