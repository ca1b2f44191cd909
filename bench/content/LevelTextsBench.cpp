// Cost of the in-level display's texts in a frame once the glyph cache is warm: the clock, the
// star count and the three booster counts (the clock and the counts outlined), laid out and
// drawn into a screen-sized image. The display's pictures are switched off, so only its texts
// draw; what the texts add to LevelDisplayWithoutTexts must stay under 50 microseconds.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../../tests/content/GameHarness.h"
#include "content/rooms/LevelTestRoom.h"
#include "core/display/CanvasLevel.h"
#include "core/statics/Static.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/StencilBuffer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"

namespace {

using game::testing::GameHarness;

void ShowUpTo(engine::GameObject* go) {
    for (engine::Transform* t = go->transform(); t; t = t->parent()) t->gameObject()->SetActive(true);
}

// The display with every text shown and nothing else drawn; null when it did not load.
engine::Canvas* DisplayTexts(GameHarness& game, std::vector<engine::Text*>& texts) {
    if (!game.BootToMenu()) return nullptr;
    game::content::PlayTestRoom();
    if (!game.StepUntil([] { return game::CanvasLevel::ins && GameHarness::Loaded(game::content::kTestRoomScene); }))
        return nullptr;
    game::LevelUI& ui = game::CanvasLevel::ins->levelUI;
    texts = {ui.progressUI.txtTimeGamePlay.get(), ui.starCurrentUIInGame.txtStar.get(),
             ui.boosterMoveTarget.txtBoosterTotal.get(), ui.boosterFreezeTime.txtBoosterTotal.get(),
             ui.boosterCompass.txtBoosterTotal.get()};
    // Boosters in stock show their counts at the count's size.
    const char* shown[] = {"01:59", "120", "3", "12", "5"};
    for (size_t i = 0; i < texts.size(); ++i) {
        ShowUpTo(texts[i]->gameObject());
        texts[i]->text = shown[i];
        texts[i]->color.a = 1;
        if (i >= 2) texts[i]->fontSize = game::Static::fontSizeTextBooster[1];
    }
    auto* canvas = game::CanvasLevel::ins->GetComponent<engine::Canvas>();
    for (engine::Graphic* graphic : canvas->GetComponentsInChildren<engine::Graphic>(true))
        if (!dynamic_cast<engine::Text*>(graphic)) graphic->SetEnabled(false);
    return canvas;
}

void Draw(engine::UIRenderer& renderer, const engine::Canvas& canvas, engine::RgbaImage& target,
          engine::StencilBuffer& stencil) {
    renderer.Begin(target, stencil);
    renderer.DrawCanvas(canvas, target);
}

enum class Texts { None, Unchanged, ClockTicking };

void Run(benchmark::State& state, Texts mode) {
    GameHarness game;
    std::vector<engine::Text*> texts;
    const engine::Canvas* canvas = DisplayTexts(game, texts);
    if (!canvas) {
        state.SkipWithError("the in-level display did not load");
        return;
    }
    engine::RgbaImage target(1080, 1920, {40, 40, 40, 255});
    engine::StencilBuffer stencil;
    engine::UIRenderer renderer;
    // Every time the clock can show this minute, so that each glyph is in the cache.
    std::vector<std::string> times;
    for (int s = 0; s < 60; ++s) {
        char text[8];
        std::snprintf(text, sizeof text, "01:%02d", s);
        times.emplace_back(text);
        texts[0]->text = times.back();
        Draw(renderer, *canvas, target, stencil);
    }
    if (mode == Texts::None)
        for (engine::Text* text : texts) text->text.clear();
    size_t frame = 0;
    for (auto _ : state) {
        if (mode == Texts::ClockTicking) texts[0]->text = times[frame++ % times.size()];
        Draw(renderer, *canvas, target, stencil);
        benchmark::DoNotOptimize(target.pixels().data());
    }
}

// What drawing the display costs without its texts: the texts' cost is what the others add.
void LevelDisplayWithoutTexts(benchmark::State& state) {
    Run(state, Texts::None);
}
void LevelDisplayTextsUnchanged(benchmark::State& state) {
    Run(state, Texts::Unchanged);
}
// The clock's text changes every frame (in play it changes once a second): one layout a frame.
void LevelDisplayTextsWithTheClockLaidOutEveryFrame(benchmark::State& state) {
    Run(state, Texts::ClockTicking);
}
BENCHMARK(LevelDisplayWithoutTexts)->Unit(benchmark::kMicrosecond);
BENCHMARK(LevelDisplayTextsUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(LevelDisplayTextsWithTheClockLaidOutEveryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
