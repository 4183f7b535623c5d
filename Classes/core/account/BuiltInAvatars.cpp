/*
 * Translates between an avatar's number, its picture and its address. The picture's path comes
 * from the number alone, while both address lookups load the table anew on each call.
 */
#include "core/account/BuiltInAvatars.h"

#include "storage/PropertyList.h"

#include <charconv>

namespace avatars {
namespace {

engine::Value loadTable()
{
    return engine::loadPropertyList("Config/head.plist");
}

} // namespace

std::string pictureOf(int number)
{
    return "Common/head/" + std::to_string(number) + ".png";
}

std::string addressOf(int number)
{
    return loadTable()[std::to_string(number)].asString();
}

std::optional<int> numberOf(const std::string& address)
{
    const engine::Value table = loadTable();
    for (const auto& [key, value] : table.asDictionary()) {
        int number = 0;
        // A key that does not begin with a number is passed over, and the search goes on.
        if (value.asString() == address &&
            std::from_chars(key.data(), key.data() + key.size(), number).ec == std::errc())
            return number;
    }
    return std::nullopt;
}

} // namespace avatars
