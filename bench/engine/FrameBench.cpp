// Frame cost of the engine core: an empty frame over many behaviours, and routine churn, each
// next to the plain C++ floor under it.

#include <benchmark/benchmark.h>

#include <coroutine>
#include <memory>
#include <vector>

#include "PairRegion.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/testing/World.h"

namespace {

// The benchmark names below spell out this count and the next one, so they must change together.
constexpr int kBehaviours = 1000;
constexpr int kRoutines = 10000;

// Counts its updates so that a case can prove its frames really ran; the routine cases use one as
// the host of their coroutines.
struct Idle : engine::Behaviour {
    int updates = 0;
    void Update() override { ++updates; }
};

void EmptyFrameEngine(benchmark::State& state) {
    engine::testing::World world;
    std::vector<Idle*> idle;
    for (int i = 0; i < kBehaviours; ++i)
        idle.push_back(engine::GameObject::Create("idle")->AddComponent<Idle>());
    // One frame runs before the timing, which keeps first-frame work out of the measured regions.
    // The check after the loop allows for it with its + 1: 5 iterations must leave 6 updates.
    world.Step();
    pairs::Region region;
    for (auto _ : state) {
        region.Begin();
        world.Step();
        region.End();
        // Manual timing needs a time set in every iteration, so the report belongs inside the
        // loop, after the region has closed.
        region.Report(state);
    }
    if (idle.back()->updates != static_cast<int>(state.iterations()) + 1)
        state.SkipWithError("a frame missed an Update");
}
BENCHMARK(EmptyFrameEngine)
    ->Name("pair/EmptyFrameOf1000Behaviours/engine")
    ->Apply(pairs::Configure)
    ->Unit(benchmark::kMicrosecond);

// The floor: one virtual call per object, each object allocated on its own as components are.
struct Updatable {
    // The objects are deleted through pointers to this base, which needs a virtual destructor.
    virtual ~Updatable() = default;
    virtual void Update() = 0;
};
struct Counter final : Updatable {
    int updates = 0;
    void Update() override { ++updates; }
};

void EmptyFrameReference(benchmark::State& state) {
    std::vector<std::unique_ptr<Updatable>> objects;
    for (int i = 0; i < kBehaviours; ++i) objects.push_back(std::make_unique<Counter>());
    pairs::Region region;
    for (auto _ : state) {
        region.Begin();
        for (const auto& object : objects) object->Update();
        region.End();
        region.Report(state);
    }
    // No frame runs ahead of the loop here, so the updates equal the iterations exactly. The cast
    // holds because the list is filled with Counter objects alone.
    if (static_cast<Counter&>(*objects.back()).updates != static_cast<int>(state.iterations()))
        state.SkipWithError("a frame missed an Update");
}
BENCHMARK(EmptyFrameReference)
    ->Name("pair/EmptyFrameOf1000Behaviours/reference")
    ->Apply(pairs::Configure)
    ->Unit(benchmark::kMicrosecond);

engine::Routine OneFrame() { co_await engine::NextFrame(); }

void RoutinesEngine(benchmark::State& state) {
    engine::testing::World world;
    auto* host = engine::GameObject::Create("host")->AddComponent<Idle>();
    pairs::Region region;
    for (auto _ : state) {
        region.Begin();
        // The region covers both starting the routines and the frame that finishes them, as the
        // reference times creation together with resumption.
        for (int i = 0; i < kRoutines; ++i) host->StartCoroutine(OneFrame());
        world.Step();
        region.End();
        region.Report(state);
    }
    if (world.app().scheduler().LiveRoutineCount() != 0) state.SkipWithError("a routine did not finish");
}
BENCHMARK(RoutinesEngine)
    ->Name("pair/StartAndFinish10000Routines/engine")
    ->Apply(pairs::Configure)
    ->Unit(benchmark::kMillisecond);

// The floor: a coroutine that runs to its one suspension when made, and a list of handles that
// resumes each once, after which it is done and destroyed.
struct Step {
    struct promise_type {
        Step get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        // Stopping at the end keeps the finished coroutine's frame alive, so done() and destroy()
        // can still be called on its handle. Without this stop the frame would free itself and
        // leave the handle dangling.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    // Step has no destructor, so dropping one leaves the coroutine alive; whoever takes the handle
    // must destroy it.
    std::coroutine_handle<promise_type> handle;
};

Step OneStep() { co_await std::suspend_always{}; }

void RoutinesReference(benchmark::State& state) {
    std::vector<std::coroutine_handle<Step::promise_type>> waiting;
    // Room for a full batch is set aside before the timing, and clear() keeps it, so growing the
    // list is not measured.
    waiting.reserve(kRoutines);
    pairs::Region region;
    int finished = 0;
    for (auto _ : state) {
        region.Begin();
        for (int i = 0; i < kRoutines; ++i) waiting.push_back(OneStep().handle);
        for (auto handle : waiting) {
            handle.resume();
            // done() adds 1 for a finished coroutine and must be read before destroy() frees the
            // frame. Three iterations should total 30000.
            finished += handle.done();
            handle.destroy();
        }
        // The handles are dead by now; left in the list, they would be resumed again in the next
        // iteration.
        waiting.clear();
        region.End();
        region.Report(state);
    }
    if (finished != static_cast<int>(state.iterations()) * kRoutines)
        state.SkipWithError("a coroutine did not finish");
}
BENCHMARK(RoutinesReference)
    ->Name("pair/StartAndFinish10000Routines/reference")
    ->Apply(pairs::Configure)
    ->Unit(benchmark::kMillisecond);

engine::Routine Waits() { co_await engine::Seconds(1.0e6f); }

// The scheduler's pass over routines that keep waiting, as a room full of idle animations has.
void Frame10000WaitingRoutines(benchmark::State& state) {
    engine::testing::World world;
    auto* host = engine::GameObject::Create("host")->AddComponent<Idle>();
    for (int i = 0; i < kRoutines; ++i) host->StartCoroutine(Waits());
    // Starting the routines and their first frame stay outside the loop, so it times only frames
    // in which they are already waiting. With no reference beside it, this case uses the
    // benchmark's own clock instead of a region.
    world.Step();
    for (auto _ : state) world.Step();
}
BENCHMARK(Frame10000WaitingRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
