#include "PairRegion.h"

#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace pairs {
namespace {

// A case's first regions fill its scratch lists and pools; they are timed but not counted.
constexpr int64_t kWarmRegions = 2;

/// How many regions the process still counts under callgrind; 0 when not asked.
struct CountBudget {
    int64_t left = 0;
    int64_t counted = 0;
    CountBudget() {
        if (const char* n = std::getenv("ROOMSORT_PAIR_REGIONS")) left = std::max(0L, std::atol(n));
    }
    ~CountBudget() {
        if (counted > 0) std::fprintf(stderr, "pair regions counted: %ld\n", static_cast<long>(counted));
    }
};
// Made on first use: the pairs' registrations read it while the program's statics start.
CountBudget& Budget() {
    static CountBudget budget;
    return budget;
}

/// The median cost of an empty region on this machine, measured once.
double EmptyRegionSeconds() {
    static const double seconds = [] {
        using Clock = std::chrono::steady_clock;
        std::vector<double> samples(2001);
        for (double& s : samples) {
            const auto a = Clock::now();
            const auto b = Clock::now();
            s = std::chrono::duration<double>(b - a).count();
        }
        std::nth_element(samples.begin(), samples.begin() + 1000, samples.end());
        return samples[1000];
    }();
    return seconds;
}

}  // namespace

void Configure(benchmark::internal::Benchmark* pair) {
    pair->UseManualTime();
    if (Budget().left > 0) pair->Iterations(kWarmRegions + Budget().left);
}

Region::Region() { (void)EmptyRegionSeconds(); }

void Region::Begin() {
    start_ = Clock::now();
    if (Budget().left > 0 && regions_ >= kWarmRegions) {
        counting_ = true;
        CALLGRIND_TOGGLE_COLLECT;
    }
}

void Region::End() {
    if (counting_) {
        CALLGRIND_TOGGLE_COLLECT;
        counting_ = false;
        --Budget().left;
        ++Budget().counted;
    }
    seconds_ = std::chrono::duration<double>(Clock::now() - start_).count();
    ++regions_;
}

void Region::Report(benchmark::State& state) const {
    state.SetIterationTime(std::max(seconds_ - EmptyRegionSeconds(), 1e-12));
}

}  // namespace pairs
