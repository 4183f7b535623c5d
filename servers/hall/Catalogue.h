#pragma once

#include <span>
#include <string>

namespace standin {

/// One pack of the shop. The hall lists them, and the API sells them.
struct Pack {
    /// The numbers are those of the hall's `GoodsType` and `GoodsTagType`.
    enum class Currency { COINS = 1, DIAMONDS = 2 };
    enum class Badge { NONE, HOT, NEW, LIMIT, BEST, POPULAR };

    int id;
    Currency currency;
    int amount;
    int priceInCents;
    Badge badge;

    /// What the platform's store calls it.
    std::string productId() const;
    std::string name() const;
};

/// Every pack, in the shop's order.
std::span<const Pack> catalogue();
/// Null if there is no such pack.
const Pack* findPack(int id);

} // namespace standin
