// The pointer-event step of a frame while a finger drags an item across a room of 500 sprites
// with colliders, each with a pointer relay and a collider hook, some in sorting groups; and the
// worst case, all 500 stacked under the finger. Only the event system's step is timed, between
// two hooks placed around it.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/app/App.h"
#include "engine/events/EventSystem.h"
#include "engine/events/EventTrigger.h"
#include "engine/input/InputDriver.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/ScreenPoints.h"
#include "engine/testing/World.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

struct DragHook : Behaviour {
    int drags = 0;
    void OnMouseDrag() override { ++drags; }
};

int relayed = 0;

Camera* RoomCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform()->SetPosition({0, 0, -10});
    auto* camera = go->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 12;
    return camera;
}

/// One item: a sprite, a one-unit collider (larger than a grid cell), a relay and a hook.
void AddItem(Transform* parent, Vector3 at, int order) {
    GameObject* item = GameObject::Create("item", parent);
    item->transform()->SetPosition(at);
    item->AddComponent<SpriteRenderer>()->sortingOrder = order;
    item->AddComponent<BoxCollider2D>()->size = {1, 1};
    auto* relay = item->AddComponent<EventTrigger>();
    for (EventTriggerType type :
         {EventTriggerType::PointerDown, EventTriggerType::Drag, EventTriggerType::PointerUp})
        relay->triggers.push_back({type, {}});
    relay->triggers[1].callback.AddListener([](PointerEventData&) { ++relayed; });
    item->AddComponent<DragHook>();
}

/// 500 items: a 20 x 25 grid of overlapping items in groups of 50, or one stack of them all.
void BuildRoom(bool stacked) {
    GameObject* room = GameObject::Create("room");
    for (int g = 0; g < 10; ++g) {
        GameObject* shelf = GameObject::Create("shelf", room->transform());
        if (g % 2 == 0) shelf->AddComponent<SortingGroup>()->sortingOrder = g;
        for (int k = 0; k < 50; ++k) {
            const int i = g * 50 + k;
            const Vector3 at =
                stacked ? Vector3{0, 0, 0}
                        : Vector3{-7.6f + 0.8f * static_cast<float>(i % 20),
                                  -9.6f + 0.8f * static_cast<float>(i / 20), 0.01f * (i % 7)};
            AddItem(shelf->transform(), at, (i * 7) % 13);
        }
    }
}

/// A loop of `points` frames through the origin, `reach` world units wide and high.
std::vector<Vector2> SweepPath(int points, Vector2 reach) {
    std::vector<Vector2> path;
    for (int i = 0; i < points; ++i) {
        const float t = 6.2831853f * static_cast<float>(i) / static_cast<float>(points);
        path.push_back(
            testing::ScreenPointOf({reach.x * std::sin(t), reach.y * std::sin(2 * t), 0}));
    }
    return path;
}

void DragAcrossRoom(benchmark::State& state, bool stacked) {
    testing::World world;
    RoomCamera();
    EventSystem::current();
    BuildRoom(stacked);
    Clock::time_point before;
    double seconds = 0;
    App& app = world.app();
    app.AddHook(FramePhase::PointerEvents, -1, [&] { before = Clock::now(); });
    app.AddHook(FramePhase::PointerEvents, 1,
                [&] { seconds = std::chrono::duration<double>(Clock::now() - before).count(); });
    // Across the whole room, or over the stack without leaving it.
    const std::vector<Vector2> path = SweepPath(240, stacked ? Vector2{0.4f, 0.4f} : Vector2{7, 9});
    InputDriver& input = InputDriver::Current();
    input.Press(path.front());
    world.StepFrames(2);
    relayed = 0;
    size_t next = 1;
    for (auto _ : state) {
        input.Move(path[next]);
        next = (next + 1) % path.size();
        world.Step();
        state.SetIterationTime(seconds);
    }
    if (relayed < static_cast<int>(state.iterations()) / 2)
        state.SkipWithError("the drag did not reach the item");
}

void BM_PointerDispatchDraggingAcrossARoomOf500Colliders(benchmark::State& state) {
    DragAcrossRoom(state, false);
}
BENCHMARK(BM_PointerDispatchDraggingAcrossARoomOf500Colliders)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_PointerDispatchWithAll500CollidersUnderTheFinger(benchmark::State& state) {
    DragAcrossRoom(state, true);
}
BENCHMARK(BM_PointerDispatchWithAll500CollidersUnderTheFinger)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
