/*
 * A value holds nothing but its finished JSON text, made as it is constructed, so text() only
 * hands it out.
 */
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace standin {

/// A JSON value on its way out: `Json::object({{"id", 7}, {"names", Json::array({"a", "b"})}})`.
class Json {
public:
    using Members = std::vector<std::pair<std::string_view, Json>>;

    /// Null.
    Json() = default;
    Json(bool value) : text_(value ? "true" : "false") {}
    Json(std::integral auto number) : text_(std::to_string(number)) {}
    Json(const std::string& string);
    // Without this overload a string literal would become a bool, as the built-in conversion from
    // pointer to bool beats the one to std::string.
    Json(const char* string) : Json(std::string(string)) {}

    static Json object(const Members& members);
    static Json array(const std::vector<Json>& elements);

    const std::string& text() const { return text_; }

private:
    template <class Write>
    static Json written(Write write);

    std::string text_ = "null";
};

} // namespace standin
