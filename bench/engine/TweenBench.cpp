// Frame cost of the tween library next to tweeny doing the same work, and its eases next to the
// plain Penner function.

#include <benchmark/benchmark.h>

#include <tweeny/tweeny.h>

#include <array>
#include <cstdint>
#include <vector>

#include "PairRegion.h"
#include "engine/app/App.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/testing/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"

namespace {

using engine::Transform;
using engine::Vector3;

constexpr int kTweens = 10000;
constexpr int kEases = 10000;
// Long enough never to end while measured: a million seconds, or in tweeny's milliseconds
// about a day.
constexpr float kSeconds = 1.0e6f;
// 100,000 seconds, or 6.25 million steps of 16 ms, and still well inside the range of int32_t.
constexpr int32_t kMilliseconds = 100000000;
constexpr int32_t kFrameMilliseconds = 16;

/// Times the tween manager's step of every frame, between hooks on either side of it.
void TimeTheTweenStep(engine::testing::World& world, pairs::Region& region) {
    // The hooks take orders -1 and 1 in the Animate phase, so work of that phase at order 0 falls
    // between them. They hold region by reference, so it must outlive every frame stepped after
    // this call.
    world.app().AddHook(engine::FramePhase::Animate, -1, [&region] { region.Begin(); });
    world.app().AddHook(engine::FramePhase::Animate, 1, [&region] { region.End(); });
}

// Measures only the part of each frame between the two hooks. Tween i runs from the 0 its getter
// reads to i, so tween 0 stays still and the last heads for 9999.
void FloatTweensEngine(benchmark::State& state) {
    engine::testing::World world;
    // Sized once and never grown: the tweens keep raw pointers into this buffer, and a
    // reallocation would leave them dangling.
    std::vector<float> values(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        float* value = &values[static_cast<size_t>(i)];
        engine::tween::To<float>([value] { return *value; }, [value](float v) { *value = v; },
                                 static_cast<float>(i), kSeconds);
    }
    pairs::Region region;
    TimeTheTweenStep(world, region);
    // A first frame before the loop keeps one-time start work out of the reported times.
    world.Step();
    for (auto _ : state) {
        world.Step();
        region.Report(state);
    }
    // Guards against a fast result from tweens that ended or never wrote. The last value is tested
    // because its target is the largest, and the negated comparison also catches a NaN.
    if (engine::TweenManager::Current().ActiveCount() != kTweens || !(values.back() > 0))
        state.SkipWithError("the tweens did not run");
}
BENCHMARK(FloatTweensEngine)
    ->Name("pair/Frame10000FloatTweens/engine")
    ->Apply(pairs::Configure)
    ->Unit(benchmark::kMicrosecond);

// The same start and end values as the engine's tweens, but stepped directly in a loop, with no
// world or frame around them.
void FloatTweensReference(benchmark::State& state) {
    std::vector<float> values(kTweens);
    std::vector<tweeny::tween<float>> tweens;
    for (int i = 0; i < kTweens; ++i)
        tweens.push_back(tweeny::from(0.0f)
                             .to(static_cast<float>(i))
                             .during(kMilliseconds)
                             .via(tweeny::easing::quadraticOut));
    pairs::Region region;
    for (auto _ : state) {
        region.Begin();
        // step takes the time passed, not the absolute time, and returns the new value. One step
        // is a share of 16 / 100,000,000 = 1.6e-7, which takes the last tween to about 9999 * 2 *
        // 1.6e-7 = 0.0032, enough for the check below.
        for (size_t i = 0; i < tweens.size(); ++i) values[i] = tweens[i].step(kFrameMilliseconds);
        region.End();
        region.Report(state);
    }
    if (!(values.back() > 0)) state.SkipWithError("the tweens did not run");
}
BENCHMARK(FloatTweensReference)
    ->Name("pair/Frame10000FloatTweens/reference")
    ->Apply(pairs::Configure)
    ->Unit(benchmark::kMicrosecond);

// As with the floats, only the span between the hooks is reported, but here each tween writes a
// transform of its own.
void PositionTweensEngine(benchmark::State& state) {
    engine::testing::World world;
    for (int i = 0; i < kTweens; ++i) {
        Transform* t = engine::GameObject::Create("item")->transform();
        engine::tween::Move(t, {static_cast<float>(i), 1.0f, 0.0f}, kSeconds);
    }
    pairs::Region region;
    TimeTheTweenStep(world, region);
    world.Step();
    for (auto _ : state) {
        world.Step();
        region.Report(state);
    }
    // No tween can reach its end in the measured time, so a lower count means that some were
    // dropped and the frames did less work than claimed.
    if (engine::TweenManager::Current().ActiveCount() != kTweens)
        state.SkipWithError("tweens ended early");
}
BENCHMARK(PositionTweensEngine)
    ->Name("pair/Frame10000PositionTweens/engine")
    ->Apply(pairs::Configure)
    ->Unit(benchmark::kMicrosecond);

// tweeny moves the same transforms: it computes the values, the transform takes them.
void PositionTweensReference(benchmark::State& state) {
    // Never stepped; it is here because the game objects need a world to be created in.
    engine::testing::World world;
    std::vector<Transform*> transforms;
    std::vector<tweeny::tween<float, float, float>> tweens;
    for (int i = 0; i < kTweens; ++i) {
        transforms.push_back(engine::GameObject::Create("item")->transform());
        tweens.push_back(tweeny::from(0.0f, 0.0f, 0.0f)
                             .to(static_cast<float>(i), 1.0f, 0.0f)
                             .during(kMilliseconds)
                             .via(tweeny::easing::quadraticOut));
    }
    pairs::Region region;
    for (auto _ : state) {
        region.Begin();
        for (size_t i = 0; i < tweens.size(); ++i) {
            // Three values of one type come back as a std::array, in the order they were given to
            // from and to.
            const std::array<float, 3>& p = tweens[i].step(kFrameMilliseconds);
            // Inside the region, so the reference pays for writing the transform as well as for
            // the arithmetic.
            transforms[i]->SetPosition({p[0], p[1], p[2]});
        }
        region.End();
        region.Report(state);
    }
    if (!(transforms.back()->position().x > 0)) state.SkipWithError("the tweens did not run");
}
BENCHMARK(PositionTweensReference)
    ->Name("pair/Frame10000PositionTweens/reference")
    ->Apply(pairs::Configure)
    ->Unit(benchmark::kMicrosecond);

/// Evenly spread times in [0, 1), as the shares of many tweens.
std::vector<float> Shares() {
    std::vector<float> t(kEases);
    // The cast comes before the division, as dividing two ints would give 0 for every share. The
    // values run 0, 0.0001 and so on to 0.9999, never reaching 1.
    for (int i = 0; i < kEases; ++i) t[static_cast<size_t>(i)] = static_cast<float>(i) / kEases;
    return t;
}

// Shares are computed and the output is allocated before the region opens, so it covers only the
// evaluations and their writes.
void EaseEngine(benchmark::State& state) {
    const std::vector<float> shares = Shares();
    std::vector<float> eased(shares.size());
    pairs::Region region;
    for (auto _ : state) {
        region.Begin();
        for (size_t i = 0; i < shares.size(); ++i) eased[i] = engine::Evaluate(engine::Ease::OutQuad, shares[i]);
        // Exposing the buffer and then clobbering memory makes the compiler treat the results as
        // read. Without the pair it could drop the loop, and both must come before End to keep the
        // writes inside the region.
        benchmark::DoNotOptimize(eased.data());
        benchmark::ClobberMemory();
        region.End();
        region.Report(state);
    }
}
BENCHMARK(EaseEngine)
    ->Name("pair/Evaluate10000Eases/engine")
    ->Apply(pairs::Configure)
    ->Unit(benchmark::kMicrosecond);

// Equals 2t - t * t: 0 gives 0, 0.5 gives 0.75 and 1 gives 1, fast at first and slowing towards
// the end.
inline float PennerOutQuad(float t) { return -t * (t - 2.0f); }

// The same loop and barriers as EaseEngine, so the two differ only in the function called.
void EaseReference(benchmark::State& state) {
    const std::vector<float> shares = Shares();
    std::vector<float> eased(shares.size());
    pairs::Region region;
    for (auto _ : state) {
        region.Begin();
        for (size_t i = 0; i < shares.size(); ++i) eased[i] = PennerOutQuad(shares[i]);
        benchmark::DoNotOptimize(eased.data());
        benchmark::ClobberMemory();
        region.End();
        region.Report(state);
    }
}
BENCHMARK(EaseReference)
    ->Name("pair/Evaluate10000Eases/reference")
    ->Apply(pairs::Configure)
    ->Unit(benchmark::kMicrosecond);

// A baseline for the object count alone: as many objects as the position benchmarks use, but no
// tweens. It has no region, so the library's own clock times the whole frame, not just the Animate
// phase.
void EmptyFrameWith10000Objects(benchmark::State& state) {
    engine::testing::World world;
    for (int i = 0; i < kTweens; ++i) engine::GameObject::Create("item");
    world.Step();
    for (auto _ : state) world.Step();
}
BENCHMARK(EmptyFrameWith10000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
