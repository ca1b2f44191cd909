// A seeded random value against the library's XXH32 of one integer, side by side: the value
// should cost no more than 1.5 times the bare hash. Run with
// --benchmark_enable_random_interleaving=true --benchmark_repetitions=20 on a busy machine.

#include <benchmark/benchmark.h>
#include <xxhash.h>

#include <cstdint>

#include "toolkit/random/RandomUtility.h"

namespace {

constexpr int32_t kSeed = 20240507;

void Xxh32OfOneInteger(benchmark::State& state) {
    int32_t data = 0;
    for (auto _ : state) {
        const int32_t value = data++;
        benchmark::DoNotOptimize(XXH32(&value, sizeof value, kSeed));
    }
}
BENCHMARK(Xxh32OfOneInteger);

void SeededValue01(benchmark::State& state) {
    int32_t data = 0;
    for (auto _ : state) benchmark::DoNotOptimize(game::RandomUtility::GetValue01(data++, kSeed));
}
BENCHMARK(SeededValue01);

void SeededIntRange(benchmark::State& state) {
    int32_t data = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(game::RandomUtility::GetRange(3, 8, data++, kSeed));
}
BENCHMARK(SeededIntRange);

void SeededBool(benchmark::State& state) {
    int32_t data = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(game::RandomUtility::GetRandomBool(data++, kSeed));
}
BENCHMARK(SeededBool);

}  // namespace
