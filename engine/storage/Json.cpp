#include "storage/Json.h"

#include "text/Utf8.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>

namespace engine {
namespace {

/// Copying, comparing and destroying a Value all recurse, so its depth must stay small.
constexpr std::size_t maxDepth = 128;

/// Builds a Value from the reader's events; RapidJSON dictates the names.
class TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
public:
    using Length = rapidjson::SizeType;

    bool Null() { return add(); }
    bool Bool(bool flag) { return add(flag); }
    bool Int(int number) { return add(number); }
    bool Uint(unsigned number) { return Int64(number); }
    bool Int64(std::int64_t number) { return add(number); }
    bool Double(double number) { return add(number); }
    /// Refuses text that is not UTF-8, whether its bytes or its escapes broke it, so that nothing kept
    /// from an answer or read from a file makes what the game writes unreadable to a strict reader.
    bool String(const char* text, Length length, bool)
    {
        const std::string_view string(text, length);
        return utf8::isValid(string) && add(std::string(string));
    }
    bool StartObject() { return ++depth_ <= maxDepth; }
    bool StartArray() { return StartObject(); }

    bool Uint64(std::uint64_t number)
    {
        return std::in_range<std::int64_t>(number) ? Int64(static_cast<std::int64_t>(number))
                                                   : Double(static_cast<double>(number));
    }

    bool EndObject(Length memberCount)
    {
        Value::Array keysAndValues = close(std::size_t{2} * memberCount);
        Value::Dictionary members;
        members.reserve(memberCount);
        for (std::size_t i = 0; i < keysAndValues.size(); i += 2)
            members.emplace_back(keysAndValues[i].asString(), std::move(keysAndValues[i + 1]));
        return add(std::move(members));
    }

    bool EndArray(Length itemCount) { return add(close(itemCount)); }

    Value takeRoot() { return std::move(finished_.back()); }

private:
    template <class... Content>
    bool add(Content&&... content)
    {
        finished_.emplace_back(std::forward<Content>(content)...);
        return true;
    }

    /// Leaves a container and takes its `count` values.
    Value::Array close(std::size_t count)
    {
        --depth_;
        const auto first = finished_.end() - static_cast<std::ptrdiff_t>(count);
        Value::Array values(std::make_move_iterator(first), std::make_move_iterator(finished_.end()));
        finished_.erase(first, finished_.end());
        return values;
    }

    Value::Array finished_;
    std::size_t depth_ = 0;
};

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

/// Text that is not UTF-8 is written with U+FFFD in place of its stray bytes, so the output stays JSON.
void writeText(JsonWriter& out, const std::string& text)
{
    const auto put = [&out](std::string_view valid) {
        out.String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
    };
    if (utf8::isValid(text))
        put(text);
    else
        put(utf8::sanitised(text));
}

void write(JsonWriter& out, const Value& value)
{
    if (value.isDictionary()) {
        out.StartObject();
        for (const auto& [key, member] : value.asDictionary()) {
            writeText(out, key);
            write(out, member);
        }
        out.EndObject();
    } else if (value.isArray()) {
        out.StartArray();
        for (const Value& item : value.asArray())
            write(out, item);
        out.EndArray();
    } else if (value.isString()) {
        writeText(out, value.asString());
    } else if (value.isBool()) {
        out.Bool(value.asBool());
    } else if (value.isInt64()) {
        out.Int64(value.asInt64());
    } else if (value == Value(value.asDouble()) && std::isfinite(value.asDouble())) {
        out.Double(value.asDouble());
    } else {
        out.Null();
    }
}

} // namespace

std::optional<Value> parseJson(std::string_view text)
{
    rapidjson::MemoryStream stream(text.data(), text.size());
    TreeBuilder builder;
    if (!rapidjson::Reader().Parse<rapidjson::kParseIterativeFlag>(stream, builder))
        return std::nullopt;
    return builder.takeRoot();
}

std::string toJson(const Value& value)
{
    rapidjson::StringBuffer buffer;
    JsonWriter out(buffer);
    write(out, value);
    return {buffer.GetString(), buffer.GetSize()};
}

} // namespace engine
