#pragma once

#include <algorithm>
#include <cstdint>
#include <random>

namespace standin {

/// Repeatable chance, for games. Secrets come from common/Crypto.h.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    /// A whole number from `least` to `most`, both included.
    int between(int least, int most) { return std::uniform_int_distribution(least, most)(engine_); }

    /// One of `items`, which must not be empty.
    template <class Items>
    const auto& pick(const Items& items)
    {
        return items[between(0, static_cast<int>(std::size(items)) - 1)];
    }

    template <class Items>
    void shuffle(Items& items)
    {
        std::ranges::shuffle(items, engine_);
    }

    /// A source of its own, whose draws leave this one's alone.
    Random fork() { return Random(static_cast<std::uint32_t>(engine_())); }

private:
    std::mt19937 engine_;
};

} // namespace standin
