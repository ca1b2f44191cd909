// Cost of a frame of a level as the player sees it: the room playing, the in-level display
// shown with its three booster buttons on the once-a-second list, and the clock running.

#include <benchmark/benchmark.h>

#include "tests/core/level/LevelScene.h"

namespace {

// Target: under 100 microseconds.
void LevelFrameWithTheDisplayShownAndTheClockRunning(benchmark::State& state) {
    game::testing::LevelScene scene(
        {.prefs = {{"UnlockMoveTarget", 1}, {"UnlockFreezeTime", 1}, {"UnlockCompass", 1}}});
    scene.StartLevel(3);
    scene.Play();
    // Enough time on the clock for any number of iterations.
    scene.room().gameState().levelTime = 1e5f;
    const float before = scene.room().gameState().levelTime;
    for (auto _ : state) scene.world.Step();
    if (scene.state() != game::GameState::Playing) state.SkipWithError("the level left Playing");
    if (scene.room().gameState().levelTime >= before) state.SkipWithError("the clock did not run");
    if (scene.ui().progressUI.txtTimeGamePlay->text.empty()) state.SkipWithError("the clock was not shown");
}
BENCHMARK(LevelFrameWithTheDisplayShownAndTheClockRunning)->Unit(benchmark::kMicrosecond);

}  // namespace
