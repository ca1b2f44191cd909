// A frame of the Zarim sample room while the finger drags an item across it.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "../../tests/content/GameHarness.h"
#include "DragFrames.h"
#include "content/rooms/OffMapRooms.h"
#include "frameworks/zarim/ZarimLevelBase.h"
#include "platform/net/CurlHttp.h"

namespace {

void FrameOfTheZarimRoomWhileAnItemIsDragged(benchmark::State& state) {
    using game::GameState;
    using game::testing::GameHarness;
    GameHarness game;
    // The real web client refuses every host but loopback at once, so probes do not pile up.
    ::setenv("ROOMSORT_LOOPBACK_ONLY", "1", 1);
    platform::Services::Install<platform::CurlHttp>();
    if (!game.StartOffMapRoom(game::content::kZarimTestScene) ||
        !game.StepUntil([] { return GameHarness::RoomState() == GameState::ReadyPlay; })) {
        state.SkipWithError("the room did not become ready");
        return;
    }
    auto* room = dynamic_cast<game::ZarimLevelBase*>(game::LevelRoomBase::instance.get());
    game::HRoomItemBase* book = room ? room->Items()[1].get() : nullptr;
    if (!book) {
        state.SkipWithError("the room has no book");
        return;
    }
    game::bench::TimeFramesWhileDragging(state, game, *book, GameHarness::ScreenOfWorld(book->transform()));
}
BENCHMARK(FrameOfTheZarimRoomWhileAnItemIsDragged)->Unit(benchmark::kMicrosecond);

}  // namespace
