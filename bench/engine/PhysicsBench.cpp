// Point queries as the pointer dispatch makes them: one OverlapPoint over 500 static colliders.

#include <benchmark/benchmark.h>

#include <vector>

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

void BM_OverlapPointOver500StaticColliders(benchmark::State& state) {
    engine::testing::World world;
    std::vector<Vector2> centres;
    GameObject* room = GameObject::Create("room");
    for (int i = 0; i < 500; ++i) {
        // A room's worth of items, some under others, a few levels deep.
        const Vector2 at{static_cast<float>(i % 25) * 0.8f, static_cast<float>(i / 25) * 0.9f};
        GameObject* holder = GameObject::Create("holder", room->transform());
        GameObject* item = GameObject::Create("item", holder->transform());
        item->transform()->SetPosition({at.x, at.y, static_cast<float>(i % 7) * 0.01f});
        item->AddComponent<BoxCollider2D>()->size = {1, 1};
        centres.push_back(at);
    }
    world.Step(0.02);
    size_t i = 0;
    int found = 0;
    for (auto _ : state) {
        found += Physics2D::OverlapPoint(centres[i]) != nullptr;
        i = (i + 1) % centres.size();
    }
    benchmark::DoNotOptimize(found);
    if (found != static_cast<int>(state.iterations())) state.SkipWithError("a query missed its collider");
}
BENCHMARK(BM_OverlapPointOver500StaticColliders)->Unit(benchmark::kMicrosecond);

}  // namespace
