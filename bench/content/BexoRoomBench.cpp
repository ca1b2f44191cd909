// A frame of each Bexo room while the finger drags an object across it.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "../../tests/content/GameHarness.h"
#include "DragFrames.h"
#include "content/ContentNames.h"
#include "content/rooms/MapRooms.h"
#include "engine/storage/Prefs.h"
#include "frameworks/bexo/BexoLevelRoomBase.h"
#include "platform/net/CurlHttp.h"

namespace {

void FrameOfABexoRoomWhileAnObjectIsDragged(benchmark::State& state, const char* scene) {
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
    game::content::PlayRoomOnTheMap(*game::content::MapLevelOfScene(scene));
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
    game::bench::TimeFramesWhileDragging(state, game, *loose, GameHarness::ScreenOfWorld(loose->transform()));
}
BENCHMARK_CAPTURE(FrameOfABexoRoomWhileAnObjectIsDragged, Santorini, game::content::kSantoriniScene)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameOfABexoRoomWhileAnObjectIsDragged, PoolParty, game::content::kLevel501Scene)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
