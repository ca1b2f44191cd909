// A frame of a Zarim room (the sample room, the festive living room and the den of the map)
// while the finger drags an item across it.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>

#include "../../tests/content/GameHarness.h"
#include "DragFrames.h"
#include "content/rooms/OffMapRooms.h"
#include "engine/input/InputDriver.h"
#include "frameworks/zarim/ZarimLevelBase.h"
#include "platform/net/CurlHttp.h"
#include "ui/popups/PopupNewBooster.h"

namespace {

using game::testing::GameHarness;

/// `start` starts the room; its second item is out in the room from the start.
void FrameWhileAnItemIsDragged(benchmark::State& state, const std::function<bool(GameHarness&)>& start) {
    using game::GameState;
    GameHarness game;
    // The real web client refuses every host but loopback at once, so probes do not pile up.
    ::setenv("ROOMSORT_LOOPBACK_ONLY", "1", 1);
    platform::Services::Install<platform::CurlHttp>();
    if (!start(game) || !game.StepUntil([] { return GameHarness::RoomState() == GameState::ReadyPlay; })) {
        state.SkipWithError("the room did not become ready");
        return;
    }
    // Rooms later on the map open with boosters' first-unlock popups; they are claimed until the
    // room has stayed clear for a second, so that the frames timed are the room's own.
    engine::InputDriver& input = engine::InputDriver::Current();
    int clearFrames = 0;
    game.StepUntil([&input, &clearFrames] {
        if (const auto* unlocked = GameHarness::TopPopup<game::PopupNewBooster>(); unlocked && input.Idle())
            input.Tap(GameHarness::ScreenOfUi(unlocked->buttonPopupNewBooster.rectButtonClaim));
        clearFrames = GameHarness::NothingOverTheRoom() ? clearFrames + 1 : 0;
        return clearFrames > 60;
    });
    auto* room = dynamic_cast<game::ZarimLevelBase*>(game::LevelRoomBase::instance.get());
    game::HRoomItemBase* item = room ? room->Items()[1].get() : nullptr;
    if (!item) {
        state.SkipWithError("the room has no item out");
        return;
    }
    game::bench::TimeFramesWhileDragging(state, game, *item, GameHarness::ScreenOfWorld(item->transform()));
}

void FrameOfTheZarimRoomWhileAnItemIsDragged(benchmark::State& state) {
    FrameWhileAnItemIsDragged(state,
                              [](GameHarness& game) { return game.StartOffMapRoom(game::content::kZarimTestScene); });
}
BENCHMARK(FrameOfTheZarimRoomWhileAnItemIsDragged)->Unit(benchmark::kMicrosecond);

// The living room: a skeletal mascot, slots, an endless wind.
void FrameOfTheFestiveRoomWhileAnItemIsDragged(benchmark::State& state) {
    FrameWhileAnItemIsDragged(state, [](GameHarness& game) { return game.StartMapRoom("Level422"); });
}
BENCHMARK(FrameOfTheFestiveRoomWhileAnItemIsDragged)->Unit(benchmark::kMicrosecond);

// The den: three decor skeletons and a skeletal snake, blinking lights, slots.
void FrameOfTheDenWhileAnItemIsDragged(benchmark::State& state) {
    FrameWhileAnItemIsDragged(state, [](GameHarness& game) { return game.StartMapRoom("Level493"); });
}
BENCHMARK(FrameOfTheDenWhileAnItemIsDragged)->Unit(benchmark::kMicrosecond);

}  // namespace
