// Cost of rendering a 1080 x 1920 frame: 200 sprites of room-object size (about 100 to 300
// pixels across, 3.5 screens of pixels in all), a third of them turned. As in the rooms, the art
// carries the colour and renderers are white, one in five tinted; the variants add translucency
// and a mask. Must stay under 30 ms.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/PlaceholderSprites.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RuntimeAssets.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/World.h"

namespace {

using namespace engine;

// Fills the current world with a camera and a repeatable set of items. An orthographic size of 5
// shows 10 units of height, so 1920 pixels give 192 per unit and a width of about 5.6 units. Item
// centres stay within 2.5 and 4.5 units of the middle, inside that view. The two flags change no
// random draw, so all variants share one layout.
void BuildRoom(int sprites, bool translucent, bool masked) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5;
    std::vector<Sprite*> art;
    for (const Color& fill :
         {Color::red(), Color::green(), Color::blue(), Color::yellow(), Color::cyan()}) {
        // Box and ball alternate for each colour, so even slots hold boxes and odd slots balls:
        // ten sprites, with the red ball in slot 1.
        art.push_back(RuntimeAssets::Current().Adopt(
            PlaceholderSprites::Rectangle("box", {.size = {128, 128}, .fill = fill})));
        art.push_back(RuntimeAssets::Current().Adopt(
            PlaceholderSprites::Circle("ball", {.size = {128, 128}, .fill = fill})));
    }
    if (masked) {
        GameObject* maskObject = GameObject::Create("mask");
        maskObject->transform()->SetLocalScale({4, 4, 1});
        maskObject->AddComponent<SpriteMask>()->sprite = art[1];
    }
    uint32_t seed = 7;
    // Unsigned overflow wraps, which keeps the sequence well defined. The top 24 bits fit a float
    // exactly, and dividing by 2^24 gives a share from 0 up to but not including 1.
    auto next = [&seed](float lo, float hi) {
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < sprites; ++i) {
        GameObject* go = GameObject::Create("item");
        go->transform()->SetPosition({next(-2.5f, 2.5f), next(-4.5f, 4.5f), 0});
        const float scale = next(0.5f, 1.5f) / 1.28f;  // 0.5 .. 1.5 units: 96 .. 288 pixels
        go->transform()->SetLocalScale({scale, scale, 1});
        if (i % 3 == 0) go->transform()->SetEulerAngles({0, 0, next(0, 360)});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = art[static_cast<size_t>(i) % art.size()];
        r->sortingOrder = i;
        if (i % 5 == 0) r->color = Color(next(0, 1), next(0, 1), next(0, 1));
        // Set after the tint, since assigning a whole Color would replace the alpha; item 5 gets
        // both.
        if (translucent && i % 2) r->color.a = 0.6f;
        // Multiples of 4 are even, so no masked item is also translucent.
        if (masked && i % 4 == 0) r->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    }
}

void Capture(benchmark::State& state, bool translucent, bool masked) {
    testing::World world;
    BuildRoom(200, translucent, masked);
    world.Step();
    RenderSystem& system = RenderSystem::Current();
    // Work done only by the first capture falls here, outside the timed loop. The world is not
    // stepped again, so the loop renders an unchanged scene.
    system.Capture();
    for (auto _ : state) benchmark::DoNotOptimize(system.Capture().pixels().data());
}

void Capture200OpaqueSprites(benchmark::State& state) {
    Capture(state, false, false);
}
void Capture200SpritesHalfTranslucent(benchmark::State& state) {
    Capture(state, true, false);
}
// Keeps the translucency on, so the difference from the variant above is the cost of the mask.
void Capture200SpritesWithAMask(benchmark::State& state) {
    Capture(state, true, true);
}
BENCHMARK(Capture200OpaqueSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(Capture200SpritesHalfTranslucent)->Unit(benchmark::kMillisecond);
BENCHMARK(Capture200SpritesWithAMask)->Unit(benchmark::kMillisecond);

}  // namespace
