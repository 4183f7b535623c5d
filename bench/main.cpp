/*
 * Registers one benchmark for each measurement, runs them all against a single scoreboard and
 * turns its verdict into the exit status. Each benchmark calls `take`, which gives every figure
 * both to the scoreboard and to the benchmark's counters, so the scoreboard must outlive the run.
 */
#include "Measurements.h"
#include "harness/Scoreboard.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

/// The fixtures report a faulty resource or a refused request as a failure of no test in particular.
int fixtureFailures()
{
    return testing::UnitTest::GetInstance()->ad_hoc_test_result().total_part_count();
}

void take(benchmark::State& state, const Measurement& measurement, Scoreboard* scoreboard)
{
    try {
        const int failuresBefore = fixtureFailures();
        const Figures figures = measurement.take(state);
        // The failure count grows over the whole process, so only its change tells whether this
        // measurement went wrong.
        require(fixtureFailures() == failuresBefore, "the game went wrong");
        for (const Figure& figure : figures) {
            scoreboard->add(figure);
            state.counters[figure.name] = figure.value;
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The final 0 keeps a value that is already set, so the caller can still choose a real driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    Scoreboard scoreboard;
    for (const Measurements& group :
         {tourMeasurements(), programMeasurements(), frameMeasurements(), openingMeasurements(),
          savedGameMeasurements(), messageMeasurements()}) {
        for (const Measurement& each : group)
            benchmark::RegisterBenchmark(each.name.c_str(), take, each, &scoreboard)->Iterations(each.rounds);
    }
    benchmark::RunSpecifiedBenchmarks(&scoreboard);
    return scoreboard.areAllMet() ? EXIT_SUCCESS : EXIT_FAILURE;
}
