// A frame of the Santorini room while the finger drags an object across it.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "../../tests/content/GameHarness.h"
#include "content/rooms/MapRooms.h"
#include "engine/input/InputDriver.h"
#include "engine/storage/Prefs.h"
#include "frameworks/bexo/BexoLevelRoomBase.h"
#include "platform/net/CurlHttp.h"

namespace {

void FrameOfTheSantoriniRoomWhileAnObjectIsDragged(benchmark::State& state) {
    using game::GameState;
    using game::testing::GameHarness;
    GameHarness game;
    // The real web client refuses every host but loopback at once, so probes do not pile up.
    ::setenv("ROOMSORT_LOOPBACK_ONLY", "1", 1);
    platform::Services::Install<platform::CurlHttp>();
    for (const char* flag : {"UnlockFreezeTime", "UnlockMoveTarget", "UnlockCompass"}) engine::Prefs::SetInt(flag, 1);
    if (!game.BootToMenu()) {
        state.SkipWithError("the menu did not come up");
        return;
    }
    game::content::PlayRoomOnTheMap(*game::content::MapLevelOfScene(game::content::kSantoriniScene));
    if (!game.StepUntil([] { return game::BexoLevelRoomBase::Ins && GameHarness::RoomState() == GameState::ReadyPlay; })) {
        state.SkipWithError("the room did not become ready");
        return;
    }
    game::BexoLevelRoomBase* room = game::BexoLevelRoomBase::Ins.get();
    // The first tap starts the clock and opens the box, which pushes one object out.
    game.world.Tap(GameHarness::ScreenOfWorld(room->boxes[0]->transform()));
    game.world.StepSeconds(1.5);
    game::BexoRoomItemBase* loose = nullptr;
    for (const auto& item : room->items)
        if (item->IsAppeared() && item->isFloating) loose = item.get();
    if (!loose) {
        state.SkipWithError("no object came out of the box");
        return;
    }
    engine::InputDriver& input = engine::InputDriver::Current();
    const engine::Vector2 grab = GameHarness::ScreenOfWorld(loose->transform());
    input.Press(grab);
    game.world.Step();
    if (!loose->isDragging) {
        state.SkipWithError("the press did not pick the object");
        return;
    }
    // Long enough that the clock never runs out while the benchmark repeats the frame.
    room->gameState().levelTime = 1e9f;
    bool right = true;
    for (auto _ : state) {
        input.Move({grab.x + (right ? 150.0f : -150.0f), grab.y});
        right = !right;
        game.world.Step();
    }
    if (!loose->isDragging) state.SkipWithError("the object was dropped");
}
BENCHMARK(FrameOfTheSantoriniRoomWhileAnObjectIsDragged)->Unit(benchmark::kMicrosecond);

}  // namespace
