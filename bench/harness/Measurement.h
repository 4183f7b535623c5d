#pragma once

#include "harness/Figure.h"
#include "harness/Require.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

using Figures = std::vector<Figure>;

/// Something to measure. It takes one sample in each of the rounds that `for (auto _ : state)` gives it.
struct Measurement {
    std::string name;
    int rounds = 1;
    std::function<Figures(benchmark::State& state)> take;
};

using Measurements = std::vector<Measurement>;

/// A measurement that is a member of a test fixture, and is taken on a fresh one.
template <class Fixture, class... Parameters, class... Arguments>
Measurement measurement(std::string name, int rounds,
                        Figures (Fixture::*take)(benchmark::State&, Parameters...), Arguments... arguments)
{
    struct Standalone : Fixture {
        ~Standalone() override { this->TearDown(); }
        void TestBody() override {}
    };
    return {std::move(name), rounds,
            [=](benchmark::State& state) { return (Standalone().*take)(state, arguments...); }};
}
