/*
 * Turns a percent-encoded body or query into a map of decoded fields, once, in the constructor,
 * and answers all later lookups from that map. Each getter goes through text(), so a missing or
 * empty field is refused before its number or value is compared.
 */
#include "api/Form.h"

#include "common/Crypto.h"
#include "common/Refusal.h"
#include "common/Text.h"

#include <ranges>

namespace standin {

namespace {

constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

std::string decode(const std::string& name, std::string_view encoded)
{
    // Each round takes one unreserved character or one three-character escape, so "a%20b" becomes
    // "a b". A bare '+', a raw space or a cut-off "%2" is neither and is refused.
    std::string value;
    while (!encoded.empty()) {
        if (UNRESERVED.find(encoded.front()) != UNRESERVED.npos) {
            value += encoded.front();
            encoded.remove_prefix(1);
            continue;
        }
        const bool isEscape = encoded.size() >= 3 && encoded.front() == '%';
        const auto byte = isEscape ? toNumber<unsigned char>(encoded.substr(1, 2), 16) : std::nullopt;
        require(byte.has_value(), name + " is not percent-encoded");
        value += static_cast<char>(*byte);
        encoded.remove_prefix(3);
    }
    return value;
}

} // namespace

Form::Form(std::string_view encoded)
{
    for (const auto piece : std::views::split(encoded, '&')) {
        const std::string_view pair(piece.begin(), piece.end());
        // Only the first '=' splits the pair; a second one stays in the value, where decode()
        // refuses it. An empty piece, as in "a=1&&b=2", has no '=' and is refused too.
        const std::size_t equals = pair.find('=');
        require(equals != pair.npos, "a field has no value");

        const std::string name(pair.substr(0, equals));
        require(fields_.emplace(name, decode(name, pair.substr(equals + 1))).second, name + " is sent twice");
    }
}

const std::string& Form::text(const std::string& name) const
{
    const auto field = fields_.find(name);
    require(field != fields_.end() && !field->second.empty(), name + " is missing");
    return field->second;
}

std::int64_t Form::number(const std::string& name, std::int64_t least, std::int64_t most) const
{
    const auto number = toNumber<std::int64_t>(text(name));
    require(number && *number >= least && *number <= most, name + " is not a number in its range");
    return *number;
}

void Form::expect(const std::string& name, std::string_view value) const
{
    require(isSameSecret(text(name), value), name + " is wrong");
}

} // namespace standin
