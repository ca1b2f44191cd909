// A frame of a Zarim room (the sample room, the festive living room, the den and the cat's living
// room of the map) while the finger drags an item across it.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>

#include "../../tests/content/GameHarness.h"
#include "DragFrames.h"
#include "content/rooms/OffMapRooms.h"
#include "frameworks/zarim/ZarimLevelBase.h"
#include "levels/controllers/Level470.h"
#include "platform/net/CurlHttp.h"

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
    // Rooms later on the map open with boosters' first-unlock popups.
    game::bench::ClaimUnlockPopups(game);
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

// The gym: twelve items with racks and benches to search, two skeletal characters looping.
void FrameOfTheGymWhileAStairIsDragged(benchmark::State& state) {
    FrameWhileAnItemIsDragged(state, [](GameHarness& game) { return game.StartMapRoom("Level534"); });
}
BENCHMARK(FrameOfTheGymWhileAStairIsDragged)->Unit(benchmark::kMicrosecond);

// The bedroom: a wardrobe that takes taps, two skeletal pigs, the tablet's clock on a world canvas.
void FrameOfTheBedroomWhileAnItemIsDragged(benchmark::State& state) {
    FrameWhileAnItemIsDragged(state, [](GameHarness& game) { return game.StartMapRoom("Level468"); });
}
BENCHMARK(FrameOfTheBedroomWhileAnItemIsDragged)->Unit(benchmark::kMicrosecond);

// The cat's living room in its first phase: a paper ball held over the room while the bin bobs,
// the television changes colour and the sorting side waits.
void FrameOfTheCatsLivingRoomWhileAPaperIsDragged(benchmark::State& state) {
    using game::GameState;
    GameHarness game;
    ::setenv("ROOMSORT_LOOPBACK_ONLY", "1", 1);
    platform::Services::Install<platform::CurlHttp>();
    if (!game.StartMapRoom("Level470") ||
        !game.StepUntil([] { return GameHarness::RoomState() == GameState::ReadyPlay; })) {
        state.SkipWithError("the room did not become ready");
        return;
    }
    auto* room = dynamic_cast<game::Level470*>(game::LevelRoomBase::instance.get());
    game::HPaperTrash* paper = room && !room->trashes.empty() ? room->trashes[0].get() : nullptr;
    if (!paper) {
        state.SkipWithError("the room has no paper");
        return;
    }
    game::bench::TimeFramesWhileDragging(state, game, *paper, GameHarness::ScreenOfWorld(paper->transform()));
}
BENCHMARK(FrameOfTheCatsLivingRoomWhileAPaperIsDragged)->Unit(benchmark::kMicrosecond);

}  // namespace
