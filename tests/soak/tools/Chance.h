/*
 * Draws everything from one std::mt19937, whose numbers the standard fixes for a given seed, and
 * scales them by hand, since the standard's distributions may differ between libraries. Each draw
 * moves the engine on, so adding or reordering draws changes all that follow.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>

/// Seeded luck, which is the same with every standard library.
class Chance {
public:
    explicit Chance(std::uint32_t seed) : engine_(seed) {}

    std::uint32_t bits() { return static_cast<std::uint32_t>(engine_()); }
    /// From 0 to `bound` - 1.
    int below(std::size_t bound) { return static_cast<int>(bits() % bound); }
    bool oneIn(std::size_t times) { return below(times) == 0; }
    float between(float low, float high)
    {
        return low + (high - low) * static_cast<float>(below(1024)) / 1024;
    }

    // The range must not be empty, because `below` divides by its size.
    template <class Range>
    auto& pick(Range& items)
    {
        return *std::next(std::begin(items), below(std::size(items)));
    }
    template <class T>
    T pick(std::initializer_list<T> items)
    {
        return items.begin()[below(items.size())];
    }

private:
    std::mt19937 engine_;
};
