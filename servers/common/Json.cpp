/*
 * Builds JSON from the inside out: each value holds its finished text, and an object or array
 * copies the texts of its parts into its own. Strings are escaped by the RapidJSON writer when
 * they enter, and nested values are then taken over as they are, so nothing is escaped twice.
 */
#include "common/Json.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace standin {

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void writeString(Writer& writer, std::string_view string)
{
    // Passing the size keeps a string whole even if it contains a zero byte.
    writer.String(string.data(), static_cast<rapidjson::SizeType>(string.size()));
}

void writeValue(Writer& writer, const Json& value)
{
    // The type only tells the writer that this is no member's name.
    writer.RawValue(value.text().data(), value.text().size(), rapidjson::kObjectType);
}

} // namespace

template <class Write>
Json Json::written(Write write)
{
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    write(writer);

    Json json;
    // Copied out because the buffer ends with this call.
    json.text_.assign(buffer.GetString(), buffer.GetSize());
    return json;
}

Json::Json(const std::string& string) : Json(written([&](Writer& writer) { writeString(writer, string); })) {}

Json Json::object(const Members& members)
{
    return written([&](Writer& writer) {
        writer.StartObject();
        for (const auto& [name, value] : members) {
            // The writer tells names from values by their turn, so each name must be followed by
            // exactly one value.
            writeString(writer, name);
            writeValue(writer, value);
        }
        writer.EndObject();
    });
}

Json Json::array(const std::vector<Json>& elements)
{
    return written([&](Writer& writer) {
        writer.StartArray();
        for (const Json& element : elements)
            writeValue(writer, element);
        writer.EndArray();
    });
}

} // namespace standin
