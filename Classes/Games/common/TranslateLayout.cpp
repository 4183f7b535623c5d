/*
 * Walks the tree from the root down and translates the labels and text fields it meets, in Arabic
 * only.
 */
#include "Games/common/TranslateLayout.h"

#include "core/services/LanguageInfo.h"

void translateLayout(Node& root)
{
    const LanguageInfo& language = *LanguageInfo::getInstance();
    if (!language.isArabic())
        return;

    // The text itself is the key. An empty result means that it is unknown, and it then stays as
    // it is.
    const auto isKnown = [&](const std::string& key) { return !language.getStringByKey(key).empty(); };
    if (auto* label = dynamic_cast<Label*>(&root); label && isKnown(label->text()))
        language.setTitleString(*label);
    if (auto* field = dynamic_cast<TextField*>(&root); field && isKnown(field->placeholder()))
        language.setEditBoxTipString(*field, field->placeholder());
    for (const Handle<>& child : root.children())
        translateLayout(*child);
}
