/*
 * Turns a resolved element tree into scene nodes. One table maps each element type to the function
 * that makes its node and to the attributes it takes beyond the common ones; the resolver and the
 * theme check names against the same table. `buildNodes` makes a node, applies what all kinds
 * share, and then recurses through `addChildren`, handing down the area that the children's
 * percentages refer to. The type must be in the table by then, so includes have to be replaced
 * first.
 */
#include "ui/layout/NodeKinds.h"

#include "scene/Sprite.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/TextField.h"
#include "ui/layout/Attributes.h"

#include <array>

namespace engine::layout {
namespace {

using Names = std::vector<std::string_view>;

constexpr Vec2 CENTRE{0.5F, 0.5F};

// Font size and colour fall back on the `style` passed in. Weight and alignment do not: without
// their attributes the text is not bold and is aligned left.
TextStyle readTextStyle(const Attributes& in, TextStyle style)
{
    style.fontSize = in.number("fontSize").value_or(style.fontSize);
    style.bold = in.flag("bold").value_or(false);
    style.color = in.color("color").value_or(style.color);
    // Indexed by the position that `choice` returns, so it must run parallel to the word list
    // below. Both spellings of the middle word give `Centre`: "centre" is index 2, "right" index
    // 3.
    constexpr std::array ALIGNMENTS{TextAlign::Left, TextAlign::Centre, TextAlign::Centre, TextAlign::Right};
    style.align = ALIGNMENTS.at(in.choice("align", {"left", "center", "centre", "right"}));
    if (const auto outline = in.effect("outline", 1)) {
        style.outlineColor = outline->color;
        style.outlineWidth = outline->numbers[0];
    }
    if (const auto shadow = in.effect("shadow", 2)) {
        style.shadowColor = shadow->color;
        style.shadowOffset = {shadow->numbers[0], shadow->numbers[1]};
    }
    return style;
}

Node* makeNode(const Attributes&)
{
    return make<Node>();
}

Node* makeSprite(const Attributes& in)
{
    const std::string file = in.text("file");
    return file.empty() ? make<Sprite>() : make<Sprite>(file);
}

Node* makeImage(const Attributes& in)
{
    return make<ImageView>(in.text("file"), in.insets("slice"));
}

Node* makeText(const Attributes& in)
{
    TextStyle style = readTextStyle(in, {});
    style.wrapWidth = in.width("wrap").value_or(0);
    // The width to fit comes from "fit", else from the width in "size", else it is 0.
    style.fitWidth = in.width("fit").value_or(in.size("size").value_or(Size{}).width);
    return make<Text>(in.text("text"), style);
}

Node* makeButton(const Attributes& in)
{
    auto* button = make<Button>(in.text("file"), in.text("pressed"), in.text("disabled"));
    TextStyle style = button->titleStyle();
    style.fontSize = in.number("titleSize").value_or(style.fontSize);
    style.color = in.color("titleColor").value_or(style.color);
    style.bold = in.flag("bold").value_or(false);
    button->setSlice(in.insets("slice")).withPressZoom(in.flag("zoom").value_or(false));
    return &button->setTitleStyle(style).setTitle(in.text("title"));
}

Node* makeCheckBox(const Attributes& in)
{
    return &make<CheckBox>(in.text("file"), in.text("mark"))
                ->setSelected(in.flag("selected").value_or(false));
}

Node* makeSlider(const Attributes& in)
{
    auto* slider = make<Slider>();
    slider->setPictures(in.text("file"), in.text("bar"), in.text("thumb"));
    slider->setPercent(in.number("percent").value_or(slider->percent()));
    return slider;
}

Node* makeLoadingBar(const Attributes& in)
{
    auto* bar = make<LoadingBar>(in.text("file"), in.insets("slice"));
    bar->setPercent(in.number("percent").value_or(bar->percent()));
    return bar;
}

Node* makeTextField(const Attributes& in)
{
    auto* field = make<TextField>();
    // A negative length becomes 0 before the cast; -1 would otherwise turn into the largest
    // `std::size_t`.
    field->setMaxLength(static_cast<std::size_t>(std::max(0, in.integer("maxLength").value_or(0))));
    field->setStyle(readTextStyle(in, field->style()));
    return &field->setPlaceholder(in.text("placeholder")).setText(in.text("text"));
}

Node* makeLayout(const Attributes& in)
{
    auto* box = make<Layout>();
    if (const auto fill = in.color("fill"))
        box->setFill(*fill);
    return box;
}

template <class View>
Node* makeScrolling(const Attributes& in)
{
    auto* view = make<View>(in.size("size").value_or(Size{}));
    if (in.choice("direction", {"vertical", "horizontal"}) == 1)
        view->setDirection(ScrollView::Direction::Horizontal);
    if (const auto inner = in.size("innerSize"))
        view->setInnerSize(*inner);
    view->setBounces(in.flag("bounce").value_or(true));
    // `setGap` is compiled for the list alone, so a plain `ScrollView` need not have it.
    if constexpr (std::is_same_v<View, ListView>)
        view->setGap(in.number("gap").value_or(0));
    return view;
}

struct Kind {
    Node* (*make)(const Attributes&);
    Names attributes;
    /// Whether "color" is the colour of its text rather than a tint.
    bool showsText = false;
};

const Names COMMON_ATTRIBUTES{"name",  "tag",      "style",     "pos",     "size",    "anchor",
                              "scale", "rotation", "z",         "visible", "opacity", "color",
                              "clip",  "touch",    "touchSize", "enabled"};
// The attributes whose values are picture paths. The resolver checks that these load and the theme
// collects them from its styles, so a new picture attribute belongs here as well as in its kind's
// row.
const Names PICTURE_ATTRIBUTES{"file", "pressed", "disabled", "mark", "bar", "thumb"};
const Names SCROLL_ATTRIBUTES{"direction", "innerSize", "gap", "bounce"};

// Must stand below `SCROLL_ATTRIBUTES`: these objects are initialised in the order they are
// written, and two rows copy that list.
const std::map<std::string_view, Kind> KINDS{
    {"Node", {makeNode, {}}},
    {"Sprite", {makeSprite, {"file"}}},
    {"Image", {makeImage, {"file", "slice"}}},
    {"Text", {makeText, {"text", "fontSize", "bold", "align", "wrap", "fit", "outline", "shadow"}, true}},
    {"Button",
     {makeButton,
      {"file", "pressed", "disabled", "slice", "zoom", "title", "titleSize", "titleColor", "bold", "caption",
       "captionStyle"}}},
    {"CheckBox", {makeCheckBox, {"file", "mark", "selected"}}},
    {"Slider", {makeSlider, {"file", "bar", "thumb", "percent"}}},
    {"LoadingBar", {makeLoadingBar, {"file", "slice", "percent"}}},
    {"TextField", {makeTextField, {"text", "placeholder", "fontSize", "bold", "align", "maxLength"}, true}},
    {"Layout", {makeLayout, {"fill"}}},
    {"ScrollView", {makeScrolling<ScrollView>, SCROLL_ATTRIBUTES}},
    {"ListView", {makeScrolling<ListView>, SCROLL_ATTRIBUTES}},
};

bool has(const Names& names, std::string_view name)
{
    return std::ranges::find(names, name) != names.end();
}

// Without "size" the node keeps the size it was made with. Without "pos" it goes to the centre of
// the parent's area, and without "anchor" it is anchored at its own centre.
void applyGeometry(Node& node, const Attributes& in, Size parent)
{
    if (const auto size = in.size("size"))
        node.setSize(*size);
    node.setPosition(in.point("pos").value_or(parent.centre()))
        .setAnchor(in.factors("anchor").value_or(CENTRE))
        .setScale(in.factors("scale").value_or(node.scale()))
        .setRotation(in.number("rotation").value_or(0))
        .setZOrder(in.integer("z").value_or(0));
}

void applyLook(Node& node, const Attributes& in, const Kind& kind)
{
    node.setVisible(in.flag("visible").value_or(true))
        .setOpacity(in.integer("opacity").value_or(node.opacity()))
        .setClipsChildren(in.flag("clip").value_or(node.clipsChildren()));
    // Kinds that show text have already put "color" into their text style; tinting the node as
    // well would apply it a second time.
    if (!kind.showsText)
        node.setColor(in.color("color").value_or(node.color()));
}

void applyTouch(Node& node, const Attributes& in)
{
    const auto touch = in.flag("touch");
    if (auto* control = dynamic_cast<Tappable*>(&node)) {
        control->setEnabled(in.flag("enabled").value_or(true));
        if (touch)
            control->setTouchEnabled(*touch);
        if (const auto area = in.size("touchSize"))
            control->setTouchSize(*area);
    } else if (touch == false) {
        // An absent optional does not equal false, so this runs only for an explicit "false";
        // without the attribute the node's listener is left as it is.
        node.removeTouchListener();
    } else if (touch && !node.touchListener()) {
        // Reached only for an explicit "true" on a node without a listener, so one that is already
        // there is kept. The function holds the node by reference and must not outlive it.
        node.setTouchListener({.covers = [&node](Vec2 world) { return node.coversWorldPoint(world); }});
    }
}

void addChildren(Node& node, const Element& element, const Theme& theme)
{
    if (element.children.empty())
        return; // before a text is measured for nothing
    const auto* scrolling = dynamic_cast<ScrollView*>(&node);
    // Percentages inside a scrolling view are of its inner area, not of the part that shows: 50%
    // of an inner width of 600 is 300, whatever the view's own width.
    const Size area = scrolling ? scrolling->innerSize() : node.size();
    for (const Element& childElement : element.children) {
        Node& child = buildNodes(childElement, theme, area);
        if (auto* list = dynamic_cast<ListView*>(&node))
            list->addItem(&child);
        else
            node.addChild(&child);
    }
}

} // namespace

bool isKind(std::string_view type)
{
    return KINDS.contains(type);
}

bool kindTakes(std::string_view type, std::string_view attribute)
{
    // `at` throws for a type that is not in the table, so ask `isKind` first.
    return has(COMMON_ATTRIBUTES, attribute) || has(KINDS.at(type).attributes, attribute);
}

bool anyKindTakes(std::string_view attribute)
{
    return std::ranges::any_of(KINDS,
                               [attribute](const auto& kind) { return kindTakes(kind.first, attribute); });
}

bool namesPicture(std::string_view attribute)
{
    return has(PICTURE_ATTRIBUTES, attribute);
}

Node& buildNodes(const Element& element, const Theme& theme, Size parent)
{
    const Kind& kind = KINDS.at(element.type);
    const Attributes in(element, theme, parent);
    Node& node = *kind.make(in);
    node.setName(in.text("name")).setTag(in.integer("tag").value_or(node.tag()));
    applyGeometry(node, in, parent);
    applyLook(node, in, kind);
    applyTouch(node, in);
    // Comes after `applyGeometry`, since the children's percentages and default positions are
    // worked out from this node's size.
    addChildren(node, element, theme);
    return node;
}

} // namespace engine::layout
