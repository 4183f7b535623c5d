#pragma once

#include "harness/Figure.h"

#include <benchmark/benchmark.h>

/// Prints each figure beside its target, and counts those that meet it.
class Scoreboard : public benchmark::BenchmarkReporter {
public:
    void add(const Figure& figure);
    /// False too if nothing was measured.
    bool areAllMet() const { return targets_ > 0 && met_ == targets_; }

    bool ReportContext(const Context& context) override;
    /// A measurement that broke down counts as a missed target.
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    int targets_ = 0;
    int met_ = 0;
};
