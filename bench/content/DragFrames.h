#pragma once
// The loop of the room benchmarks: a finger holds an object and sways 150 pixels either way, one
// frame per iteration.

#include <benchmark/benchmark.h>

#include "../../tests/content/GameHarness.h"
#include "core/level/LevelRoomBase.h"
#include "engine/input/InputDriver.h"

namespace game::bench {

/// Presses `item` at `grab` and times the frames of the sway; skips with an error when the press
/// does not pick it or the object is let go.
template <typename Item>
void TimeFramesWhileDragging(benchmark::State& state, testing::GameHarness& game, Item& item, engine::Vector2 grab) {
    engine::InputDriver& input = engine::InputDriver::Current();
    input.Press(grab);
    game.world.Step();
    if (!item.isDragging) {
        state.SkipWithError("the press did not pick the object");
        return;
    }
    // Long enough that the clock never runs out while the benchmark repeats the frame.
    LevelRoomBase::instance->gameState().levelTime = 1e9f;
    bool right = true;
    for (auto _ : state) {
        input.Move({grab.x + (right ? 150.0f : -150.0f), grab.y});
        right = !right;
        game.world.Step();
    }
    if (!item.isDragging) state.SkipWithError("the object was dropped");
}

}  // namespace game::bench
