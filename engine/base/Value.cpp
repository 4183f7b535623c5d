/*
 * One variant holds the value, and the typed readers go through get(), which answers a mismatch
 * with a shared default instead of failing. Integers are stored in 64 bits whatever their source,
 * and the int and double readers convert from that.
 */
#include "base/Value.h"

#include <algorithm>

namespace engine {

Value::Value(bool flag) : data_(flag) {}
Value::Value(int number) : data_(std::int64_t{number}) {}
Value::Value(std::int64_t number) : data_(number) {}
Value::Value(double number) : data_(number) {}
Value::Value(const char* text) : data_(std::string(text)) {}
Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(Array items) : data_(std::move(items)) {}
Value::Value(Dictionary members) : data_(std::move(members)) {}
Value::Value(Node* node) : data_(node) {}

Value Value::dictionary(std::initializer_list<Member> members)
{
    return Dictionary(members);
}

template <class T>
const T& Value::get() const
{
    // Static because a reference to it is returned, which must outlive the call.
    static const T fallback{};
    const T* held = std::get_if<T>(&data_);
    return held ? *held : fallback;
}

bool Value::isInt() const
{
    // 3000000000 is an int64 but not an int, so asInt() reads it as 0, not as a truncated number.
    return isInt64() && std::in_range<int>(asInt64());
}

bool Value::asBool() const
{
    return get<bool>();
}

int Value::asInt() const
{
    return isInt() ? static_cast<int>(asInt64()) : 0;
}

std::int64_t Value::asInt64() const
{
    return get<std::int64_t>();
}

double Value::asDouble() const
{
    // Conversion goes one way: an integer 2 reads as 2.0, but a stored 2.0 reads as 0 through
    // asInt().
    return isInt64() ? static_cast<double>(asInt64()) : get<double>();
}

const std::string& Value::asString() const
{
    return get<std::string>();
}

const Value::Array& Value::asArray() const
{
    return get<Array>();
}

const Value::Dictionary& Value::asDictionary() const
{
    return get<Dictionary>();
}

Node* Value::asNode() const
{
    return get<Node*>();
}

const Value& Value::operator[](std::string_view key) const
{
    // The null value reads as an empty dictionary, so lookups can be chained through members that
    // do not exist.
    static const Value missing;
    const Dictionary& members = asDictionary();
    const auto found = std::find_if(members.begin(), members.end(),
                                    [key](const Member& member) { return member.first == key; });
    return found == members.end() ? missing : found->second;
}

void Value::set(std::string_view key, Value member)
{
    if (!isDictionary())
        data_ = Dictionary();
    auto& members = std::get<Dictionary>(data_);
    // A replaced member keeps its place; only a new key goes to the end.
    for (auto& [name, value] : members) {
        if (name == key) {
            value = std::move(member);
            return;
        }
    }
    members.emplace_back(key, std::move(member));
}

void Value::clear()
{
    // Other kinds, such as text or a number, keep their value.
    if (isArray())
        data_ = Array();
    else if (isDictionary())
        data_ = Dictionary();
}

// Written out, since clang 16 crashes on the defaulted comparison of a type that contains itself.
bool Value::operator==(const Value& other) const
{
    // Kind and order count: 1 differs from 1.0, and so do dictionaries whose equal members were
    // added in another order.
    return data_ == other.data_;
}

} // namespace engine
