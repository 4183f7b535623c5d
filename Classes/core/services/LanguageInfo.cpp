/*
 * Looks up words in a property list for the stored language and applies them to texts, input boxes
 * and buttons, with a layout's English words as the keys. Mirroring is a separate step, done with
 * negative horizontal scales: the container is flipped, and its children are flipped again so that
 * they read normally. adaptSheet joins both steps for a whole sheet, while the tag-based methods
 * treat chosen children only. The class itself keeps no copy of the setting or of the tables.
 */
#include "core/services/LanguageInfo.h"

#include "storage/KeyValueStore.h"
#include "storage/PropertyList.h"

namespace {

constexpr const char* LANGUAGE_KEY = "language";
constexpr const char* ENGLISH_TABLE = "Config/English.plist";
constexpr const char* ARABIC_TABLE = "Config/Arabic.plist";
constexpr float BUTTON_FONT_SIZE = 30;

// Looks at direct children only. The pointers are borrowed; the container goes on owning the
// nodes.
std::vector<Node*> childrenTagged(const Node& container, int tag)
{
    std::vector<Node*> tagged;
    for (const auto& child : container.children()) {
        if (child->tag() == tag)
            tagged.push_back(child.get());
    }
    return tagged;
}

// The table is handed down the recursion, so one load serves the whole tree. Words that are no key
// in it stay as they are, font included.
void translateTree(Node& node, const Value& table)
{
    if (auto* text = dynamic_cast<Label*>(&node); text && !table[text->text()].isNull())
        text->setText(table[text->text()].asString()).setFontName("");
    if (auto* box = dynamic_cast<TextField*>(&node); box && !table[box->placeholder()].isNull())
        box->setFontName("").setPlaceholder(table[box->placeholder()].asString());
    for (const auto& child : node.children())
        translateTree(*child, table);
}

} // namespace

LanguageInfo::Language LanguageInfo::getLanguage() const
{
    return store().getInt(LANGUAGE_KEY) == static_cast<int>(Language::English) ? Language::English
                                                                               : Language::Arabic;
}

void LanguageInfo::setLanguage(Language language)
{
    store().setInt(LANGUAGE_KEY, static_cast<int>(language));
    store().flush();
}

std::string LanguageInfo::getStringByKey(std::string_view key) const
{
    return loadPropertyList(isArabic() ? ARABIC_TABLE : ENGLISH_TABLE)[key].asString();
}

void LanguageInfo::setTitleString(Label& text) const
{
    // The text must still hold its English words here, since they are the key; once translated, it
    // no longer does.
    setTitleByKeyString(text, text.text());
}

void LanguageInfo::setTitleByKeyString(Label& text, std::string_view key) const
{
    if (isArabic())
        translate(text, key);
}

void LanguageInfo::setEditBoxTipString(TextField& box, std::string_view key) const
{
    if (isArabic())
        box.setFontName("").setPlaceholder(getStringByKey(key));
}

void LanguageInfo::setButtonTextString(Button& button, std::string_view key) const
{
    if (isArabic())
        button.setTitleFontName("ttf").setTitleFontSize(BUTTON_FONT_SIZE).setTitle(getStringByKey(key));
}

void LanguageInfo::translateScreen(Node& root) const
{
    if (isArabic())
        translateTree(root, loadPropertyList(ARABIC_TABLE));
}

void LanguageInfo::adaptSheet(Node& sheet) const
{
    if (!isArabic())
        return;
    // Translation comes first because new words can change a text's width, which the mirroring
    // uses to move children anchored at an edge.
    translateScreen(sheet);
    setNodeChangeDirection(sheet);
}

void LanguageInfo::setTitleStringAndScale(Node& container) const
{
    setNodeScaleX(childrenTagged(container, FLIPPED_TEXT_TAG));
    setNodeScaleX(childrenTagged(container, FLIPPED_NODE_TAG));
    translateTagged(container, FLIPPED_TEXT_TAG);
}

void LanguageInfo::setTitleChangeLanguage(Node& container) const
{
    translateTagged(container, TRANSLATED_TEXT_TAG);
}

std::vector<Node*> LanguageInfo::getLanguageParent(const Node& container) const
{
    return childrenTagged(container, FLIPPED_TEXT_TAG);
}

void LanguageInfo::setNodeScaleX(const std::vector<Node*>& nodes) const
{
    // Sets the scale outright, so a repeated call changes nothing, but any other horizontal scale
    // the node had is lost.
    for (Node* node : nodes)
        node->setScaleX(-1);
}

void LanguageInfo::setNodeChangeDirection(Node& container) const
{
    // The container is set to -1 while each child's scale is negated, so the two cancel out for
    // the child's content. Run it once per container: a second call would leave the container at
    // -1 but turn the children back, so that they read mirrored.
    container.setScaleX(-1);
    for (const auto& child : container.children()) {
        // For example, a child 40 wide at x = 100 with anchor 0 covers 100 to 140. Flipped about
        // that edge it covers 60 to 100, and moving it to x = 140 restores 100 to 140. A centred
        // child flips in place.
        child->setScaleX(-child->scale().x);
        // A child anchored at an edge flips about that edge, and so must move back by its width.
        if (child->anchor().x == 0)
            child->setX(child->position().x + child->size().width);
        else if (child->anchor().x == 1)
            child->setX(child->position().x - child->size().width);
    }
}

void LanguageInfo::translate(Label& text, std::string_view key) const
{
    // Unlike translateTree, this replaces the words even if the table lacks the key, and the text
    // is then empty.
    text.setText(getStringByKey(key)).setFontName("");
}

void LanguageInfo::translateTagged(const Node& container, int tag) const
{
    for (Node* child : childrenTagged(container, tag)) {
        if (auto* text = dynamic_cast<Label*>(child))
            translate(*text, text->text());
    }
}
