// The pointer-event step of a frame while a finger drags an item across a room of 500 sprites
// with colliders, each with a pointer relay and a collider hook, some in sorting groups; and the
// worst case, all 500 stacked under the finger. Only the event system's step is timed, between
// two hooks placed around it. The pair's reference is the floor under that step: Box2D's own
// point query over the same boxes, the point test and a pick of the topmost by a stored rank.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Box2DReference.h"
#include "PairRegion.h"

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

constexpr int kItems = 500;
constexpr int kShelfSize = 50;

/// Item i of the room: where it stands and its order in layer; every other shelf of 50 is a
/// sorting group of order shelf number.
Vector3 ItemPosition(int i, bool stacked) {
    if (stacked) return {0, 0, 0};
    return {-7.6f + 0.8f * static_cast<float>(i % 20), -9.6f + 0.8f * static_cast<float>(i / 20),
            0.01f * static_cast<float>(i % 7)};
}
int ItemOrder(int i) { return (i * 7) % 13; }
int ShelfOf(int i) { return i / kShelfSize; }
bool ShelfIsGroup(int shelf) { return shelf % 2 == 0; }

/// 500 items: a 20 x 25 grid of overlapping items in groups of 50, or one stack of them all.
void BuildRoom(bool stacked) {
    GameObject* room = GameObject::Create("room");
    for (int g = 0; g < kItems / kShelfSize; ++g) {
        GameObject* shelf = GameObject::Create("shelf", room->transform());
        if (ShelfIsGroup(g)) shelf->AddComponent<SortingGroup>()->sortingOrder = g;
        for (int k = 0; k < kShelfSize; ++k) {
            const int i = g * kShelfSize + k;
            AddItem(shelf->transform(), ItemPosition(i, stacked), ItemOrder(i));
        }
    }
}

/// A loop of `points` frames through the origin, `reach` world units wide and high.
std::vector<Vector3> SweepPath(int points, Vector2 reach) {
    std::vector<Vector3> path;
    for (int i = 0; i < points; ++i) {
        const float t = 6.2831853f * static_cast<float>(i) / static_cast<float>(points);
        path.push_back({reach.x * std::sin(t), reach.y * std::sin(2 * t), 0});
    }
    return path;
}

std::vector<Vector2> OnScreen(const std::vector<Vector3>& path) {
    std::vector<Vector2> points;
    for (const Vector3& p : path) points.push_back(testing::ScreenPointOf(p));
    return points;
}

/// Across the whole room, or over the stack without leaving it.
std::vector<Vector3> DragPath(bool stacked) {
    return SweepPath(240, stacked ? Vector2{0.4f, 0.4f} : Vector2{7, 9});
}

void DragAcrossRoom(benchmark::State& state, bool stacked) {
    testing::World world;
    RoomCamera();
    EventSystem::current();
    BuildRoom(stacked);
    pairs::Region region;
    App& app = world.app();
    app.AddHook(FramePhase::PointerEvents, -1, [&] { region.Begin(); });
    app.AddHook(FramePhase::PointerEvents, 1, [&] { region.End(); });
    const std::vector<Vector2> path = OnScreen(DragPath(stacked));
    InputDriver& input = InputDriver::Current();
    input.Press(path.front());
    world.StepFrames(2);
    relayed = 0;
    size_t next = 1;
    for (auto _ : state) {
        input.Move(path[next]);
        next = (next + 1) % path.size();
        world.Step();
        region.Report(state);
    }
    if (relayed < static_cast<int>(state.iterations()) / 2)
        state.SkipWithError("the drag did not reach the item");
}

void DragEngine(benchmark::State& state) { DragAcrossRoom(state, false); }
BENCHMARK(DragEngine)
    ->Name("pair/PointerDragOver500Colliders/engine")
    ->Apply(pairs::Configure)
    ->Unit(benchmark::kMicrosecond);

/// The room's boxes, ranked as they are drawn: shelf groups and lone items by their order, the
/// items of one group by theirs, then nearer, then newer.
std::vector<pairs::ReferenceBox> ReferenceRoom() {
    struct Key {
        int outer, inner;
        float z;
        int index;
    };
    std::vector<Key> keys;
    for (int i = 0; i < kItems; ++i) {
        const bool grouped = ShelfIsGroup(ShelfOf(i));
        keys.push_back({grouped ? ShelfOf(i) : ItemOrder(i), grouped ? ItemOrder(i) : -1,
                        ItemPosition(i, false).z, i});
    }
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.outer != b.outer) return a.outer < b.outer;
        if (a.inner != b.inner) return a.inner < b.inner;
        if (a.z != b.z) return a.z > b.z;
        return a.index < b.index;
    });
    std::vector<pairs::ReferenceBox> boxes(kItems);
    for (int rank = 0; rank < kItems; ++rank) {
        const int i = keys[static_cast<size_t>(rank)].index;
        const Vector3 at = ItemPosition(i, false);
        boxes[static_cast<size_t>(i)] = {at.x, at.y, 1, 1, at.z, rank, 0};
    }
    return boxes;
}

void DragReference(benchmark::State& state) {
    const std::vector<pairs::ReferenceBox> boxes = ReferenceRoom();
    pairs::Box2DReference world(boxes);
    const std::vector<Vector3> path = DragPath(false);
    pairs::Region region;
    size_t next = 1;
    int found = 0;
    for (auto _ : state) {
        const Vector3 at = path[next];
        next = (next + 1) % path.size();
        region.Begin();
        found += world.Topmost({at.x, at.y}, ~0) >= 0;
        region.End();
        region.Report(state);
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(DragReference)
    ->Name("pair/PointerDragOver500Colliders/reference")
    ->Apply(pairs::Configure)
    ->Unit(benchmark::kMicrosecond);

void BM_PointerDispatchWithAll500CollidersUnderTheFinger(benchmark::State& state) {
    DragAcrossRoom(state, true);
}
BENCHMARK(BM_PointerDispatchWithAll500CollidersUnderTheFinger)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
