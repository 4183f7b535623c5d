/*
 * Damages JSON values, texts and bytes. `mutatedValue` goes down a document along one random path
 * and changes what it finds at the end, or replaces a whole branch on the way; `mutatedItems` does
 * the step through a list or dictionary. The awkward numbers and texts are also used on their own.
 * The functions keep no state but the Chance they are given.
 */
#include "soak/tools/Mutations.h"

#include "storage/Json.h"

#include <algorithm>
#include <limits>

using engine::Value;
using namespace std::string_literals;

namespace {

using Int32 = std::numeric_limits<std::int32_t>;
using Int64 = std::numeric_limits<std::int64_t>;

Value awkwardValue(Chance& chance)
{
    switch (chance.below(5)) {
    case 0:
        return awkwardNumber(chance);
    case 1:
        return awkwardText(chance);
    case 2:
        return chance.pick({0.5, -0.5, 1e10, -1e300, 1e300});
    case 3:
        return chance.oneIn(2);
    default:
        // Null, an empty list, a list of mixed types and an empty dictionary. The type is named
        // because the items would not agree on one.
        return chance.pick<Value>({{}, Value::Array{}, Value::Array{{}, 1}, Value::Dictionary{}});
    }
}

// Declared ahead, as it and the lambdas it gives to `mutatedItems` call each other.
Value mutatedValue(const Value& value, Chance& chance);

/// Changes one item by `mutate`, or leaves one out, repeats one or swaps two.
template <class Items, class Mutate>
Items mutatedItems(Items items, Chance& chance, Mutate mutate)
{
    // `items` must not be empty.
    const auto item = items.begin() + chance.below(items.size());
    // Nine times in twelve the chosen item itself is changed, so most mutants keep their shape.
    switch (chance.below(12)) {
    case 0:
        items.erase(item);
        break;
    case 1:
        // Adds one copy at the end, or twelve one time in four. A copied dictionary member keeps
        // its key, which then occurs twice.
        items.insert(items.end(), chance.pick({1, 1, 1, 12}), typename Items::value_type(*item));
        break;
    case 2:
        std::iter_swap(item, items.begin() + chance.below(items.size()));
        break;
    default:
        mutate(*item);
    }
    return items;
}

// The chance of replacement is taken anew at each level, so deep values are reached less often
// than shallow ones. Empty lists and dictionaries, nulls and fractions match none of the cases and
// end as an awkward value of any type.
Value mutatedValue(const Value& value, Chance& chance)
{
    if (chance.oneIn(12))
        return awkwardValue(chance);
    if (!value.asArray().empty())
        return mutatedItems(value.asArray(), chance, [&](Value& item) { item = mutatedValue(item, chance); });
    if (!value.asDictionary().empty()) {
        return mutatedItems(value.asDictionary(), chance, [&](Value::Member& member) {
            if (chance.oneIn(20))
                member.first = awkwardText(chance);
            else
                member.second = mutatedValue(member.second, chance);
        });
    }
    if (value.isInt64())
        return awkwardNumber(chance);
    if (value.isBool())
        return !value.asBool();
    return value.isString() ? awkwardText(chance) : awkwardValue(chance);
}

} // namespace

// A quarter are limits, a quarter 0 to 69, and half -1 to 7, the small numbers that are likeliest
// to pass for an index or a count.
std::int64_t awkwardNumber(Chance& chance)
{
    switch (chance.below(4)) {
    case 0:
        return chance.pick<std::int64_t>({Int32::min(), Int32::max(), Int32::max() - 1, Int64::min(),
                                          Int64::max(), 1LL << 32, 255, 256, 65'536, 999'999'999, -1000});
    case 1:
        return chance.below(70);
    default:
        return chance.below(9) - 1;
    }
}

std::string awkwardText(Chance& chance)
{
    // The `s` suffix keeps the zero byte and what follows it; a plain literal would end there when
    // made into a string.
    static const std::vector<std::string> texts{
        "",
        " ",
        "\n\n\t",
        "a\0b"s,
        "\xff\xfe\xc3",
        "\xed\xa0\x80",
        "مرحبا abc 123 \xe2\x80\xae!",
        "你好👨‍👩‍👧‍👦",
        "<b>&amp;</i>",
        "%s%n%d",
        "../../store.json",
        "file:///etc/hostname",
        "https://avatars.quontaplay.invalid/99.png",
        "0",
        "-1",
        "2147483648",
        "99999999999999999999",
        "1,2,,x",
        "2024-13-45 99:99",
        std::string(300, 'W'),
    };
    return chance.pick(texts);
}

std::string mutatedBytes(std::string bytes, Chance& chance)
{
    // One to three changes. Cutting at position 0 or erasing can leave nothing, and then the loop
    // must stop, since `below` needs a bound above 0.
    for (int changes = 1 + chance.below(3); changes > 0 && !bytes.empty(); --changes) {
        const std::size_t at = chance.below(bytes.size());
        const std::size_t length = 1 + chance.below(8);
        switch (chance.below(6)) {
        case 0:
            bytes.resize(at);
            break;
        case 1:
            bytes[at] = static_cast<char>(bytes[at] ^ (1 << chance.below(8)));
            break;
        case 2:
            bytes[at] = static_cast<char>(chance.bits());
            break;
        case 3:
            // Near the end fewer than `length` bytes may be left; erase and substr then take what
            // there is.
            bytes.erase(at, length);
            break;
        case 4:
            bytes.insert(at, bytes.substr(at, length));
            break;
        default:
            std::swap(bytes[at], chance.pick(bytes));
        }
    }
    return bytes;
}

std::string mutatedJson(const Value& document, Chance& chance)
{
    if (chance.oneIn(5))
        return mutatedBytes(toJson(document), chance);
    // Ten thousand open brackets try how the parser copes with deep nesting; the awkward text is
    // mostly no JSON at all.
    if (chance.oneIn(200))
        return chance.oneIn(2) ? std::string(10'000, '[') : awkwardText(chance);

    Value mutant = mutatedValue(document, chance);
    while (chance.oneIn(3))
        mutant = mutatedValue(mutant, chance);
    return toJson(mutant);
}
