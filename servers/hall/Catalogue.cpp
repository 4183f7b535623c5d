/*
 * Holds the shop's packs in one constant table, and derives their names and product ids from
 * currency and amount.
 */
#include "hall/Catalogue.h"

#include <algorithm>

namespace standin {

namespace {

using enum Pack::Currency;
using enum Pack::Badge;

// catalogue() lists the packs in this order, and findPack() takes the first match, so each id must
// be unique.
constexpr Pack PACKS[] = {
    {101, COINS, 10'000, 99, NONE},      {102, COINS, 35'000, 299, HOT},
    {103, COINS, 65'000, 499, NONE},     {104, COINS, 150'000, 999, POPULAR},
    {105, COINS, 350'000, 1999, NONE},   {106, COINS, 950'000, 4999, BEST},
    {201, DIAMONDS, 300, 99, NEW},       {202, DIAMONDS, 1'000, 299, NONE},
    {203, DIAMONDS, 1'800, 499, HOT},    {204, DIAMONDS, 4'000, 999, NONE},
    {205, DIAMONDS, 9'000, 1999, LIMIT}, {206, DIAMONDS, 25'000, 4999, BEST},
};

std::string unitOf(const Pack& pack)
{
    return pack.currency == COINS ? "coins" : "diamonds";
}

} // namespace

std::string Pack::productId() const
{
    // Pack 101 gives "coins_10000". A changed amount therefore also changes the id by which the
    // store must know the pack.
    return unitOf(*this) + '_' + std::to_string(amount);
}

std::string Pack::name() const
{
    return std::to_string(amount) + ' ' + unitOf(*this);
}

std::span<const Pack> catalogue()
{
    return PACKS;
}

const Pack* findPack(int id)
{
    const Pack* found = std::ranges::find(PACKS, id, &Pack::id);
    return found != std::end(PACKS) ? found : nullptr;
}

} // namespace standin
