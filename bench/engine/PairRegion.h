#pragma once
// The measured part of one iteration of a pair's case. Begin and End go around the work (from
// frame hooks when the work is one step of a frame); Report hands the time to the benchmark,
// less what an empty Begin/End costs, so that short regions are not padded by the clock reads.
//
// Under callgrind, with ROOMSORT_PAIR_REGIONS=N in the environment and --collect-atstart=no,
// each case runs exactly N iterations more than its first few, which warm its lists and are
// not counted, and its regions switch instruction counting on and off; the number counted is
// printed at exit, so that instructions per region = total / N.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

namespace pairs {

/// The settings of every pair's case: manual time, and a fixed number of iterations when
/// instructions are being counted.
void Configure(benchmark::internal::Benchmark* pair);

class Region {
public:
    Region();
    void Begin();
    void End();
    /// Sets the iteration's manual time to the last region's seconds.
    void Report(benchmark::State& state) const;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_;
    double seconds_ = 0;
    int64_t regions_ = 0;
    bool counting_ = false;
};

}  // namespace pairs
