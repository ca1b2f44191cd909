#pragma once
// The steps of the room benchmarks: the first-unlock popups claimed, then a finger holds an object
// and sways 150 pixels either way, one frame per iteration.

#include <benchmark/benchmark.h>

#include "../../tests/content/GameHarness.h"
#include "core/level/LevelRoomBase.h"
#include "engine/input/InputDriver.h"
#include "ui/popups/PopupNewBooster.h"

namespace game::bench {

/// Claims the boosters' first-unlock popups, one after another, until the room has stayed clear
/// for a second, so that the frames timed are the room's own.
inline void ClaimUnlockPopups(testing::GameHarness& game) {
    using testing::GameHarness;
    engine::InputDriver& input = engine::InputDriver::Current();
    int clearFrames = 0;
    game.StepUntil([&input, &clearFrames] {
        if (const auto* unlocked = GameHarness::TopPopup<PopupNewBooster>(); unlocked && input.Idle())
            input.Tap(GameHarness::ScreenOfUi(unlocked->buttonPopupNewBooster.rectButtonClaim));
        clearFrames = GameHarness::NothingOverTheRoom() ? clearFrames + 1 : 0;
        return clearFrames > 60;
    });
}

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
