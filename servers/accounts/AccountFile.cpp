/*
 * Stores accounts as a JSON array in a private file and reads them back. An eachField overload for
 * each record lists its members, and both directions walk that list: toJson with a callback that
 * writes a field, read with one that fills it. Both recurse by type, from arrays through records
 * down to strings and numbers. Loading is all or nothing, since a field of the wrong type makes
 * loadAccounts throw.
 */
#include "accounts/AccountFile.h"

#include "common/Json.h"
#include "common/PrivateFile.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <stdexcept>

namespace standin {

namespace {

// Accepts a record with or without const, because toJson passes a const one and read a mutable
// one. It also tells the eachField overloads apart.
template <class T, class Record>
concept ConstOrNot = std::same_as<std::remove_const_t<T>, Record>;

// Covers bool as well, which is an integral type. Strings are named because a string is also a
// range, and would otherwise be written as an array of characters.
template <class T>
concept Scalar = std::integral<T> || std::same_as<T, std::string>;

// Each record names its fields once, for reading and for writing.

void eachField(ConstOrNot<Phone> auto& phone, auto field)
{
    field("areaCode", phone.areaCode);
    field("number", phone.number);
}

void eachField(ConstOrNot<GameRecord> auto& record, auto field)
{
    field("gameId", record.gameId);
    field("won", record.won);
    field("played", record.played);
}

void eachField(ConstOrNot<FeedbackMessage> auto& message, auto field)
{
    field("authorId", message.authorId);
    field("text", message.text);
    field("time", message.time);
}

void eachField(ConstOrNot<Account> auto& account, auto field)
{
    // These names are the file's format. If one is changed, files written before no longer supply
    // that member, and it falls back to its default without an error. A new field may be added, as
    // it simply keeps its default when an older file is read.
    field("id", account.id);
    field("isBot", account.isBot);
    field("token", account.token);
    field("deviceId", account.deviceId);
    field("facebookId", account.facebookId);
    field("phone", account.phone);
    field("protectedPassword", account.protectedPassword);
    field("nickname", account.nickname);
    field("faceUrl", account.faceUrl);
    field("country", account.country);
    field("coins", account.coins);
    field("diamonds", account.diamonds);
    field("experience", account.experience);
    field("hasPurchased", account.hasPurchased);
    field("records", account.records);
    field("friends", account.friends);
    field("daysSigned", account.daysSigned);
    field("lastSignIn", account.lastSignIn);
    field("lastChest", account.lastChest);
    field("mayRaiseChest", account.mayRaiseChest);
    field("feedback", account.feedback);
}

template <class T>
Json toJson(const T& value)
{
    if constexpr (Scalar<T>) {
        return value;
    } else if constexpr (std::ranges::range<T>) {
        std::vector<Json> elements;
        elements.reserve(value.size());
        for (const auto& element : value)
            elements.push_back(toJson(element));
        return Json::array(elements);
    } else {
        Json::Members members;
        // The recursion nests records: phone becomes an object inside the account's object, and
        // records an array of objects.
        eachField(value,
                  [&](const char* name, const auto& field) { members.emplace_back(name, toJson(field)); });
        return Json::object(members);
    }
}

/// False if `json` has another shape than `value`. A missing member keeps its default.
template <class T>
bool read(const rapidjson::Value& json, T& value)
{
    if constexpr (std::same_as<T, std::string>) {
        if (json.IsString())
            value.assign(json.GetString(), json.GetStringLength());
        return json.IsString();
    } else if constexpr (std::integral<T>) {
        // Is<T>() checks the range as well as the kind: 3000000000 is refused for an int but taken
        // for a 64-bit field, and 1 is not taken for a bool.
        if (json.Is<T>())
            value = json.Get<T>();
        return json.Is<T>();
    } else if constexpr (std::ranges::range<T>) {
        // Elements are appended, so the list must be empty on entry, as it is in a newly made
        // record. An unsound element stops the loop and stays in the list, which is why the caller
        // must discard everything on false.
        return json.IsArray() && std::all_of(json.Begin(), json.End(), [&](const rapidjson::Value& element) {
                   return read(element, value.emplace_back());
               });
    } else {
        bool isSound = json.IsObject();
        eachField(value, [&](const char* name, auto& field) {
            // After the first unsound field the rest are skipped. Members of the JSON that no
            // field names are ignored.
            isSound = isSound && (!json.HasMember(name) || read(json[name], field));
        });
        return isSound;
    }
}

} // namespace

std::vector<Account> loadAccounts(const std::filesystem::path& file)
{
    const std::optional<std::string> text = readPrivateFile(file);
    if (!text)
        return {};

    rapidjson::Document document;
    // The iterative parser does not recurse, so deep nesting in the file uses up no call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text->c_str());
    std::vector<Account> accounts;
    // An empty file is a parse error and counts as damaged, unlike a missing one.
    if (document.HasParseError() || !read(document, accounts))
        throw std::runtime_error(file.string() + " is damaged. Mend it, or remove it to start afresh.");
    return accounts;
}

void saveAccounts(const std::filesystem::path& file, const std::vector<Account>& accounts)
{
    writePrivateFile(file, toJson(accounts).text() + '\n');
}

} // namespace standin
