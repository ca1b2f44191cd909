// A frame of the Kestrum study while the finger drags an item across it: the drag controller's
// follow, the camera rig, the floating items and the level's bookkeeping.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>

#include "../../tests/content/GameHarness.h"
#include "DragFrames.h"
#include "content/ContentNames.h"
#include "content/rooms/MapRooms.h"
#include "engine/input/InputDriver.h"
#include "frameworks/kestrum/BookWallLevels.h"
#include "platform/net/CurlHttp.h"

namespace {

void FrameOfTheKestrumStudyWhileAnItemIsDragged(benchmark::State& state) {
    using game::testing::GameHarness;
    GameHarness game;
    // The real web client refuses every host but loopback at once, so probes do not pile up.
    ::setenv("ROOMSORT_LOOPBACK_ONLY", "1", 1);
    platform::Services::Install<platform::CurlHttp>();
    const std::optional<int32_t> level = game::content::MapLevelOfScene(game::content::kLevel535Scene);
    if (!game.BootToMenu() || !level) {
        state.SkipWithError("the game did not reach the menu");
        return;
    }
    game::content::PlayRoomOnTheMap(*level);
    game::kestrum::Level535* study = nullptr;
    if (!game.StepUntil([&study] {
            study = dynamic_cast<game::kestrum::Level535*>(game::LevelRoomBase::instance.get());
            return study && study->_bookWall._fakeBookWallInteractaleItem && study->_bookWall._fakeBookWallInteractaleItem->IsInteractable();
        })) {
        state.SkipWithError("the study did not wait for its book wall");
        return;
    }
    engine::InputDriver& input = engine::InputDriver::Current();
    // The level unlocks boosters, one popup after another; they are claimed before each tap on the room.
    game::bench::ClaimUnlockPopups(game);
    input.Tap(GameHarness::ScreenOfWorld(study->_bookWall._fakeBookWallInteractaleItem->transform()));
    game::kestrum::BoxItem* box = study->_boxItem.get();
    if (!game.StepUntil([box] { return box->IsInteractable() && box->HasAnyItem(); }, 5)) {
        state.SkipWithError("the study's box did not open for taps");
        return;
    }
    game::bench::ClaimUnlockPopups(game);
    input.Tap(GameHarness::ScreenOfWorld(box->transform()));
    game::kestrum::DraggableItem* item = nullptr;
    if (!game.StepUntil(
            [box, &item] {
                for (const auto& candidate : box->ItemList())
                    if (candidate->IsDraggable && candidate->gameObject()->activeInHierarchy()) item = candidate.get();
                return item != nullptr;
            },
            5)) {
        state.SkipWithError("no item came out of the box");
        return;
    }
    const engine::Vector2 grab = GameHarness::ScreenOfWorld(item->transform());
    input.Press(grab);
    game.world.Step();
    if (study->_dragController->PickedItem() != item) {
        state.SkipWithError("the press did not pick the item");
        return;
    }
    // Long enough that the clock never runs out while the benchmark repeats the frame.
    study->gameState().levelTime = 1e9f;
    bool up = true;
    for (auto _ : state) {
        input.Move({grab.x, grab.y + (up ? 300.0f : 0.0f)});
        up = !up;
        game.world.Step();
    }
    if (study->_dragController->PickedItem() != item) state.SkipWithError("the item was dropped");
}
BENCHMARK(FrameOfTheKestrumStudyWhileAnItemIsDragged)->Unit(benchmark::kMicrosecond);

}  // namespace
