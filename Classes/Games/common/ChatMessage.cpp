/*
 * Tells emoji from phrases by looking the received text up in a property list that maps numbers to
 * picture names.
 */
#include "Games/common/ChatMessage.h"

#include "core/services/LanguageInfo.h"
#include "storage/PropertyList.h"

namespace {

engine::Value emojiTable()
{
    return engine::loadPropertyList("Config/emojy.plist");
}

} // namespace

ChatMessage readChatMessage(const std::string& received)
{
    const engine::Value table = emojiTable();
    for (const auto& [number, picture] : table.asDictionary()) {
        if (picture.asString() == received)
            return {.isEmoji = true, .text = "Games/emojy/" + received};
    }
    return {.text = translatedPhrase(received)};
}

std::string translatedPhrase(const std::string& phrase)
{
    // A text without a translation comes back unchanged.
    const std::string translation = LanguageInfo::getInstance()->getStringByKey("chat: " + phrase);
    return translation.empty() ? phrase : translation;
}

std::string emojiMessage(int number)
{
    // This is the bare picture name, the form that readChatMessage compares with; the folder is
    // added only on receipt.
    return emojiTable()[std::to_string(number)].asString();
}
