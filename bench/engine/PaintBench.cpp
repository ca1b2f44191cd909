// Cost of one frame of sweeping: a brush of radius 0.6 crossing a 3 x 2 layer of 64 x 64 texels
// by a quarter of its width per frame, and the layer's share read as the broom reads it. Must
// stay far under a millisecond.

#include <benchmark/benchmark.h>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectWorld.h"
#include "engine/object/Transform.h"
#include "engine/render/PaintBrush.h"
#include "engine/render/PaintSurface.h"
#include "engine/testing/World.h"

namespace {

using namespace engine;

void BM_SweepFrame(benchmark::State& state) {
    testing::World world;
    PaintSurface* surface = nullptr;
    {
        BuildScope build;
        surface = GameObject::Create("Dirt")->AddComponent<PaintSurface>();
        surface->size = {3, 2};
    }
    auto* brush = GameObject::Create("Brush")->AddComponent<PaintBrush>();
    brush->surface = surface;
    brush->radius = 0.6f;
    float x = -1.5f;
    float share = 0;
    for (auto _ : state) {
        x = x > 1.5f ? -1.5f : x + 0.75f;
        brush->transform()->SetPosition({x, 0, 0});
        world.Step();
        // Texels already clear cost the same loop as covered ones, so no refill is needed.
        share += surface->alphaShare();
    }
    benchmark::DoNotOptimize(share);
}
BENCHMARK(BM_SweepFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
