// Point queries as the pointer dispatch makes them: OverlapPoint over 500 static colliders, some
// under others, a few levels deep, next to Box2D's own query over the same boxes.

#include <benchmark/benchmark.h>

#include <vector>

#include "Box2DReference.h"
#include "PairRegion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/2d/BoxCollider2D.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/testing/World.h"

namespace {

using engine::BoxCollider2D;
using engine::GameObject;
using engine::Physics2D;
using engine::Vector2;

constexpr int kColliders = 500;
// Queries per iteration, so that the clock's reads stay small beside the work.
constexpr int kQueries = 64;

/// Where collider i stands: a room's worth of items on a grid closer than their size.
engine::Vector3 Position(int i) {
    return {static_cast<float>(i % 25) * 0.8f, static_cast<float>(i / 25) * 0.9f,
            static_cast<float>(i % 7) * 0.01f};
}

void OverlapPointEngine(benchmark::State& state) {
    engine::testing::World world;
    std::vector<Vector2> centres;
    GameObject* room = GameObject::Create("room");
    for (int i = 0; i < kColliders; ++i) {
        GameObject* holder = GameObject::Create("holder", room->transform());
        GameObject* item = GameObject::Create("item", holder->transform());
        item->transform()->SetPosition(Position(i));
        item->AddComponent<BoxCollider2D>()->size = {1, 1};
        centres.push_back({Position(i).x, Position(i).y});
    }
    world.Step(0.02);
    pairs::Region region;
    size_t i = 0;
    int found = 0;
    for (auto _ : state) {
        region.Begin();
        for (int q = 0; q < kQueries; ++q) {
            found += Physics2D::OverlapPoint(centres[i]) != nullptr;
            i = (i + 1) % centres.size();
        }
        region.End();
        region.Report(state);
    }
    benchmark::DoNotOptimize(found);
    if (found != static_cast<int>(state.iterations()) * kQueries)
        state.SkipWithError("a query missed its collider");
}
BENCHMARK(OverlapPointEngine)
    ->Name("pair/OverlapPointOver500Colliders/engine")
    ->Apply(pairs::Configure)
    ->Unit(benchmark::kMicrosecond);

void OverlapPointReference(benchmark::State& state) {
    std::vector<pairs::ReferenceBox> boxes;
    for (int i = 0; i < kColliders; ++i)
        boxes.push_back({Position(i).x, Position(i).y, 1, 1, Position(i).z, i, 0});
    pairs::Box2DReference world(boxes);
    pairs::Region region;
    size_t i = 0;
    int found = 0;
    for (auto _ : state) {
        region.Begin();
        for (int q = 0; q < kQueries; ++q) {
            found += world.Nearest({boxes[i].x, boxes[i].y}, Physics2D::DefaultRaycastLayers) >= 0;
            i = (i + 1) % boxes.size();
        }
        region.End();
        region.Report(state);
    }
    benchmark::DoNotOptimize(found);
    if (found != static_cast<int>(state.iterations()) * kQueries)
        state.SkipWithError("a query missed its box");
}
BENCHMARK(OverlapPointReference)
    ->Name("pair/OverlapPointOver500Colliders/reference")
    ->Apply(pairs::Configure)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
