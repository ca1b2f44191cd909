// A frame of the home room in its tutorial while the finger drags the first object out of the box.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "../../tests/content/GameHarness.h"
#include "engine/input/InputDriver.h"
#include "frameworks/home/BoxUnpackManager.h"
#include "frameworks/home/Leve495.h"
#include "frameworks/home/Level495Item.h"
#include "platform/net/CurlHttp.h"

namespace {

void FrameOfTheHomeRoomWhileAnObjectIsDragged(benchmark::State& state) {
    using game::testing::GameHarness;
    GameHarness game;
    // The real web client refuses every host but loopback at once, so probes do not pile up.
    ::setenv("ROOMSORT_LOOPBACK_ONLY", "1", 1);
    platform::Services::Install<platform::CurlHttp>();
    if (!game.BootToMenu()) {
        state.SkipWithError("the home room did not become ready");
        return;
    }
    auto* room = dynamic_cast<game::Leve495*>(game::LevelRoomBase::instance.get());
    engine::InputDriver& input = engine::InputDriver::Current();
    input.Tap(GameHarness::ScreenOfWorld(room->gobBoxUnpack->transform()));
    auto* item = game::BoxUnpackManager::instance->itemUnpacks.front()->GetComponent<game::Level495Item>();
    if (!game.StepUntil([item] { return item->itemJumpFunc.isAvailble; }, 5)) {
        state.SkipWithError("the first object did not come out");
        return;
    }
    const engine::Vector2 grab = GameHarness::ScreenOfWorld(item->transform());
    input.Press(grab);
    game.world.Step();
    // Long enough that the clock never runs out while the benchmark repeats the frame.
    room->gameState().levelTime = 1e9f;
    bool right = true;
    for (auto _ : state) {
        input.Move({grab.x + (right ? 40.0f : -40.0f), grab.y});
        right = !right;
        game.world.Step();
    }
    if (!item->itemJumpFunc.isDragging) state.SkipWithError("the object did not follow the finger");
}
BENCHMARK(FrameOfTheHomeRoomWhileAnObjectIsDragged)->Unit(benchmark::kMicrosecond);

}  // namespace
