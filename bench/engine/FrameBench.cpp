// Frame cost of the engine core: an empty frame over many behaviours, and routine churn.

#include <benchmark/benchmark.h>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/testing/World.h"

namespace {

struct Idle : engine::Behaviour {
    int updates = 0;
    void Update() override { ++updates; }
};

void EmptyFrameWith1000Behaviours(benchmark::State& state) {
    engine::testing::World world;
    for (int i = 0; i < 1000; ++i) engine::GameObject::Create("idle")->AddComponent<Idle>();
    world.Step();
    for (auto _ : state) world.Step();
}
BENCHMARK(EmptyFrameWith1000Behaviours)->Unit(benchmark::kMicrosecond);

engine::Routine OneFrame() { co_await engine::NextFrame(); }

void StartAndFinish10000Routines(benchmark::State& state) {
    engine::testing::World world;
    auto* host = engine::GameObject::Create("host")->AddComponent<Idle>();
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) host->StartCoroutine(OneFrame());
        world.Step();
    }
}
BENCHMARK(StartAndFinish10000Routines)->Unit(benchmark::kMillisecond);

engine::Routine Waits() { co_await engine::Seconds(1.0e6f); }

// The scheduler's pass over routines that keep waiting, as a room full of idle animations has.
void Frame10000WaitingRoutines(benchmark::State& state) {
    engine::testing::World world;
    auto* host = engine::GameObject::Create("host")->AddComponent<Idle>();
    for (int i = 0; i < 10000; ++i) host->StartCoroutine(Waits());
    world.Step();
    for (auto _ : state) world.Step();
}
BENCHMARK(Frame10000WaitingRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
