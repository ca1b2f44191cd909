// A frame of the Zarim sample room while the finger drags an item across it.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "../../tests/content/GameHarness.h"
#include "content/rooms/OffMapRooms.h"
#include "engine/input/InputDriver.h"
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
    engine::InputDriver& input = engine::InputDriver::Current();
    const engine::Vector2 grab = GameHarness::ScreenOfWorld(book->transform());
    input.Press(grab);
    game.world.Step();
    if (!book->isDragging) {
        state.SkipWithError("the press did not pick the book");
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
    if (!book->isDragging) state.SkipWithError("the book was dropped");
}
BENCHMARK(FrameOfTheZarimRoomWhileAnItemIsDragged)->Unit(benchmark::kMicrosecond);

}  // namespace
