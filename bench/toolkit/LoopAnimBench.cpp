// Frame cost of a room's idle animations: a thousand objects turning, pulsing, floating and
// shaking, each writing its pose every frame.

#include <benchmark/benchmark.h>

#include "engine/math/AnimationCurve.h"
#include "engine/object/GameObject.h"
#include "engine/testing/World.h"
#include "toolkit/anim/LoopAnimFloating.h"
#include "toolkit/anim/LoopAnimRotate.h"
#include "toolkit/anim/LoopAnimTransformScale.h"
#include "toolkit/anim/LoopAnimVibratePosition.h"

namespace {

// Four kinds of animation with 250 objects each make the thousand. The whole frame is timed, so
// the engine's own cost per object is included.
void FrameWith1000LoopAnimations(benchmark::State& state) {
    engine::testing::World world;
    // One curve rising from 0 at time 0 to 1 at time 1, given to the turning and pulsing objects;
    // the other two kinds keep their default settings.
    const engine::AnimationCurve wobble = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    for (int i = 0; i < 250; ++i) {
        engine::GameObject::Create("fan")->AddComponent<game::LoopAnimRotate>()->curveRotate = wobble;
        engine::GameObject::Create("lamp")->AddComponent<game::LoopAnimTransformScale>()->scaleCurve = wobble;
        engine::GameObject::Create("balloon")->AddComponent<game::LoopAnimTransformFloating>();
        engine::GameObject::Create("phone")->AddComponent<game::LoopAnimVibratePosition>();
    }
    // Runs the first frame untimed, so that any start-up work of the new components stays out of
    // the result.
    world.Step();
    for (auto _ : state) world.Step();
}
BENCHMARK(FrameWith1000LoopAnimations)->Unit(benchmark::kMicrosecond);

}  // namespace
