// A frame of a returning player's home screen while the finger drags the level list: the list,
// the counters, the chest widget and the home room behind them all live.

#include <benchmark/benchmark.h>

#include "../../tests/content/GameHarness.h"
#include "engine/input/InputDriver.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "ui/menu/MenuCanvas.h"

namespace {

void FrameOfTheHomeScreenWhileTheListIsDragged(benchmark::State& state) {
    using game::testing::GameHarness;
    GameHarness game;
    game.LoadFirstScene();
    game.world.Step();
    game::content::PrepareShot(game::content::kMenuScene);
    if (!game.StepUntil(game::content::StartUpDone) ||
        !game.StepUntil([] { return game::content::SceneSettled(game::content::kMenuScene); }, 20)) {
        state.SkipWithError("the home screen did not settle");
        return;
    }
    const game::MenuCanvas* menu = game::MenuCanvas::ins.get();
    if (!menu || !menu->scrollLevel || !menu->scrollLevel->scrollRect) {
        state.SkipWithError("the home screen has no level list");
        return;
    }
    // The middle of the list's view, on the screen of the camera its canvas draws through.
    const engine::Transform* view = menu->scrollLevel->scrollRect->transform();
    const auto* canvas = view->gameObject()->GetComponentInParent<engine::Canvas>(true);
    const engine::Camera* eye = canvas ? canvas->eventCamera() : nullptr;
    const engine::Vector3 at = eye ? eye->WorldToScreenPoint(view->position()) : view->position();
    const engine::Vector2 grab{at.x, at.y};
    engine::InputDriver& input = engine::InputDriver::Current();
    bool up = true;
    auto frame = [&] {
        input.Move({grab.x, grab.y + (up ? 60.0f : -60.0f)});
        up = !up;
        game.world.Step();
    };
    // The first moves start the drag; after them the content must follow the finger.
    input.Press(grab);
    game.world.Step();
    const engine::RectTransform* content = menu->scrollLevel->scrollRect->content.get();
    const float rest = content->anchoredPosition().y;
    for (int i = 0; i < 4; ++i) frame();
    if (content->anchoredPosition().y == rest) {
        state.SkipWithError("the list did not follow the finger");
        return;
    }
    for (auto _ : state) frame();
    input.Release();
}
BENCHMARK(FrameOfTheHomeScreenWhileTheListIsDragged)->Unit(benchmark::kMicrosecond);

}  // namespace
