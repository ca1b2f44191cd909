// Frame cost of the tween library: many position tweens advancing in one frame.

#include <benchmark/benchmark.h>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/testing/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace {

constexpr int kTweens = 10000;

// A whole frame, as a game pays it; EmptyFrameWith10000Objects is the same frame without tweens.
// The tweens last long enough never to end while measured.
void Frame10000PositionTweens(benchmark::State& state) {
    engine::testing::World world;
    for (int i = 0; i < kTweens; ++i) {
        engine::Transform* t = engine::GameObject::Create("item")->transform();
        engine::tween::Move(t, {static_cast<float>(i), 1.0f, 0.0f}, 1.0e6f);
    }
    world.Step();
    for (auto _ : state) world.Step();
    if (engine::TweenManager::Current().ActiveCount() != kTweens)
        state.SkipWithError("tweens ended early");
}
BENCHMARK(Frame10000PositionTweens)->Unit(benchmark::kMicrosecond);

void EmptyFrameWith10000Objects(benchmark::State& state) {
    engine::testing::World world;
    for (int i = 0; i < kTweens; ++i) engine::GameObject::Create("item");
    world.Step();
    for (auto _ : state) world.Step();
}
BENCHMARK(EmptyFrameWith10000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
