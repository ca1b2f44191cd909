// Drawing one frame of a room for the desktop window: the screen rendered at the window's
// picture size (540 x 960 by default), and at the phone's full 1080 x 1920 beside it. The window
// keeps 60 frames per second while the busiest room draws in well under 8 ms.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "../../tests/content/GameHarness.h"
#include "content/rooms/OffMapRooms.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RgbaImage.h"
#include "app/Milestones.h"
#include "core/data/GameData.h"
#include "core/data/LevelData.h"
#include "core/levelmap/LevelManager.h"
#include "platform/net/CurlHttp.h"

namespace {

using game::testing::GameHarness;

enum class Room { HomeTutorial, HomeBehindMenu, Zarim };

void Offline() {
    // The real web client refuses every host but loopback at once, so probes do not pile up.
    ::setenv("ROOMSORT_LOOPBACK_ONLY", "1", 1);
    platform::Services::Install<platform::CurlHttp>();
}

bool Reach(GameHarness& game, Room room) {
    Offline();
    switch (room) {
        case Room::HomeTutorial: return game.BootToMenu();
        case Room::HomeBehindMenu: {
            // A second run after the tutorial's win: the home room stands behind the menu.
            if (!game.BootToMenu()) return false;
            game::LevelData& levels = *game::GameData::ins->GetData()->levelData;
            levels.dictLevelsData[game::LevelManager::GetLevelID(1, 0, game::GameMode::Campaign)].PassLevel();
            levels.CallDelaySave();
            game.world.StepFrames(2);
            game.world.Restart();
            game.Register();
            Offline();
            game.LoadFirstScene();
            game::MenuUp menuUp;
            return game.StepUntil(menuUp);
        }
        case Room::Zarim:
            return game.StartOffMapRoom(game::content::kZarimTestScene) &&
                   game.StepUntil([] { return GameHarness::RoomState() == game::GameState::ReadyPlay; });
    }
    return false;
}

void DrawFrame(benchmark::State& state, Room room, int width, int height) {
    GameHarness game;
    if (!Reach(game, room)) {
        state.SkipWithError("the room did not come up");
        return;
    }
    engine::RenderSystem& render = engine::RenderSystem::Current();
    engine::RgbaImage frame(width, height);
    render.Capture(frame);
    for (auto _ : state) {
        render.Capture(frame);
        benchmark::DoNotOptimize(frame.pixels().data());
    }
}

BENCHMARK_CAPTURE(DrawFrame, HomeRoomTutorialAt540x960, Room::HomeTutorial, 540, 960)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawFrame, HomeRoomBehindTheMenuAt540x960, Room::HomeBehindMenu, 540, 960)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawFrame, ZarimRoomAt540x960, Room::Zarim, 540, 960)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawFrame, HomeRoomTutorialAt1080x1920, Room::HomeTutorial, 1080, 1920)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawFrame, HomeRoomBehindTheMenuAt1080x1920, Room::HomeBehindMenu, 1080, 1920)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawFrame, ZarimRoomAt1080x1920, Room::Zarim, 1080, 1920)->Unit(benchmark::kMillisecond);

}  // namespace
