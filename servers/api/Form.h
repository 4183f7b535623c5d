#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace standin {

/// The fields of a call's body or query. Whatever is not as it should be is refused, by name and never by
/// value.
class Form {
public:
    /// Takes only what is strictly percent-encoded, with no field twice.
    explicit Form(std::string_view encoded);

    /// A field that must be there and not be empty.
    const std::string& text(const std::string& name) const;
    /// A field that must be a whole number from `least` to `most`.
    std::int64_t number(const std::string& name, std::int64_t least = 0, std::int64_t most = INT32_MAX) const;

    /// A field that must have exactly this value.
    void expect(const std::string& name, std::string_view value) const;
    void expect(const std::string& name, std::int64_t value) const { expect(name, std::to_string(value)); }

private:
    std::map<std::string, std::string> fields_;
};

} // namespace standin
