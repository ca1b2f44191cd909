// A frame of the test room with the in-level display shown and the clock running.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "../../tests/content/GameHarness.h"
#include "content/rooms/LevelTestRoom.h"
#include "engine/input/InputDriver.h"
#include "platform/net/CurlHttp.h"

namespace {

void FrameOfTheTestRoomWhilePlaying(benchmark::State& state) {
    game::testing::GameHarness game;
    // The harness's fake web never answers, so the once-a-second connectivity probes would pile
    // up; the real client refuses every host but loopback at once, as on a machine offline.
    ::setenv("ROOMSORT_LOOPBACK_ONLY", "1", 1);
    platform::Services::Install<platform::CurlHttp>();
    if (!game.BootToMenu()) {
        state.SkipWithError("the game did not reach the menu");
        return;
    }
    // Long enough that the clock never runs out while the benchmark repeats the frame.
    game::content::LevelTestRoom::timeLimitSeconds = 1000000;
    game::content::PlayTestRoom();
    using game::GameState;
    using game::testing::GameHarness;
    if (!game.StepUntil([] {
            return GameHarness::Loaded(game::content::kTestRoomScene) && !GameHarness::LoadingScreenShown() &&
                   GameHarness::RoomState() == GameState::ReadyPlay;
        })) {
        state.SkipWithError("the test room did not become ready");
        return;
    }
    // A press in an empty corner starts the clock without placing anything.
    engine::InputDriver::Current().Press({5, 5});
    game.world.Step();
    if (game::testing::GameHarness::RoomState() != GameState::Playing) {
        state.SkipWithError("the first touch did not start play");
        return;
    }
    for (auto _ : state) game.world.Step();
    if (GameHarness::RoomState() != GameState::Playing) state.SkipWithError("the room left Playing");
}
BENCHMARK(FrameOfTheTestRoomWhilePlaying)->Unit(benchmark::kMicrosecond);

}  // namespace
