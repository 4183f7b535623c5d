#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Node;

/// A loosely typed tree: the payload of a notification, a property list or parsed JSON.
/// Reading is tolerant: what is missing or of another type reads as 0, false or empty.
class Value {
public:
    using Array = std::vector<Value>;
    using Member = std::pair<std::string, Value>;
    /// Keeps its members in the order in which they were added.
    using Dictionary = std::vector<Member>;

    Value() = default;
    Value(bool flag);
    Value(int number);
    Value(std::int64_t number);
    Value(double number);
    Value(const char* text);
    Value(std::string text);
    Value(Array items);
    Value(Dictionary members);
    /// Does not keep the node: it is good until the end of the frame.
    Value(Node* node);

    /// For example Value::dictionary({{"uid", 7}, {"volume", 3}}).
    static Value dictionary(std::initializer_list<Member> members);

    bool isNull() const { return holds<std::monostate>(); }
    bool isBool() const { return holds<bool>(); }
    /// An integer that fits 32 bits.
    bool isInt() const;
    bool isInt64() const { return holds<std::int64_t>(); }
    bool isString() const { return holds<std::string>(); }
    bool isArray() const { return holds<Array>(); }
    bool isDictionary() const { return holds<Dictionary>(); }

    bool asBool() const;
    int asInt() const;
    std::int64_t asInt64() const;
    double asDouble() const;
    const std::string& asString() const;
    const Array& asArray() const;
    const Dictionary& asDictionary() const;
    Node* asNode() const;

    /// The dictionary's member `key`, or the null value.
    const Value& operator[](std::string_view key) const;
    /// Adds or replaces a member; any other kind of value first becomes an empty dictionary.
    void set(std::string_view key, Value member);
    /// Empties an array or a dictionary.
    void clear();

    bool operator==(const Value& other) const;

private:
    template <class T>
    bool holds() const
    {
        return std::holds_alternative<T>(data_);
    }

    template <class T>
    const T& get() const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Dictionary, Node*> data_;
};

} // namespace engine
