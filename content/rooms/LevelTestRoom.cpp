/*
 * Runs a four-object practice room through a whole level, from intro to win. BuildTestRoomScene
 * creates the room, the faint spots and the objects, and gives each object a reference back to its
 * room. A tap goes from LevelTestItem::OnPointerClick to Place, which checks whether it counts,
 * then to PlaceNow, which the hint also uses. Each item's isPlaced flag is the shared state:
 * progress, the win and both lose reports are worked out from it.
 */
#include "content/rooms/LevelTestRoom.h"
#include "content/scenes/SceneCamera.h"

#include <string>

#include "content/ContentNames.h"
#include "content/art/PlaceholderArt.h"
#include "content/rooms/OffMapRooms.h"
#include "content/rooms/RoomIntro.h"
#include "engine/app/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/2d/CircleCollider2D.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TransformTweens.h"

namespace game::content {
namespace {

constexpr float kPlaceSeconds = 0.3f;
// Longer than kPlaceSeconds, so the last object finishes its 0.3 second slide before the win is
// shown.
constexpr float kEndSequenceSeconds = 1.0f;

struct ItemDef {
    int32_t id;
    ItemSize size;
    engine::Vector3 start;
    engine::Vector3 target;
};

// World units; the camera shows 10.8 x 19.2 around the origin.
constexpr ItemDef kItems[] = {
    {1, ItemSize::Small, {-3, -5, 0}, {-3, 4, 0}},
    {2, ItemSize::Medium, {-1, -5, 0}, {-1, 4, 0}},
    {3, ItemSize::Medium, {1, -5, 0}, {1, 4, 0}},
    {4, ItemSize::Big, {3, -5, 0}, {3, 4, 0}},
};

}  // namespace

void LevelTestItem::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    if (room) room->Place(this);
}

// The base class loads first; the intro then waits in a coroutine, so ReadyState comes a second
// later and this call returns at once.
void LevelTestRoom::LoadingState() {
    LevelRoomBase::LoadingState();
    StartCoroutine(Intro());
}

engine::Routine LevelTestRoom::Intro() {
    co_await engine::Seconds(kRoomIntroSeconds);
    ReadyState();
}

void LevelTestRoom::Place(LevelTestItem* item) {
    // A second tap on a placed object stops here, so it can't earn another star or count towards
    // the win again.
    if (!item || item->isPlaced || !gameState().isAllowInteract) return;
    PlaceNow(item);
}

void LevelTestRoom::PlaceNow(LevelTestItem* item) {
    // Set before PlacedCount runs, so the count includes this object: the first of four reports 1
    // / 4 = 0.25, and the fourth reports 1 and starts the win.
    item->isPlaced = true;
    item->spriteRenderer->sprite = Art("spr-item-placed");
    engine::tween::Move(item->transform(), item->target, kPlaceSeconds);
    lastTimeItemSuccess_ = engine::Time::time();
    const int32_t placed = PlacedCount();
    CallUpdateProgess(static_cast<float>(placed) / static_cast<float>(items.size()));
    CollectStar({item->target.x, item->target.y}, 1);
    if (placed == static_cast<int32_t>(items.size())) {
        PrepareGameWin();
        StartCoroutine(EndSequence());
    }
}

engine::Routine LevelTestRoom::EndSequence() {
    co_await engine::Seconds(kEndSequenceSeconds);
    ShowGameWin();
}

int32_t LevelTestRoom::PlacedCount() const {
    int32_t placed = 0;
    for (const auto& item : items)
        if (item && item->isPlaced) ++placed;
    return placed;
}

void LevelTestRoom::UsingBoosterMoveTarget() {
    LevelRoomBase::UsingBoosterMoveTarget();
    for (const auto& item : items)
        if (item && !item->isPlaced) {
            // Goes past Place and its isAllowInteract check, so the hint works even while taps are
            // refused. The return keeps it to one object per use.
            PlaceNow(item.get());
            return;
        }
}

std::map<ItemSize, int32_t> LevelTestRoom::ReturnItemsFailed() {
    // All three sizes start at 0, so a size with nothing left is still in the report. With objects
    // 1 and 2 placed it reads Small 0, Medium 1, Big 1.
    std::map<ItemSize, int32_t> left{{ItemSize::Small, 0}, {ItemSize::Medium, 0}, {ItemSize::Big, 0}};
    for (const auto& item : items)
        if (item && !item->isPlaced) ++left[item->size];
    return left;
}

std::vector<int32_t> LevelTestRoom::GetAllItemsStuck() {
    std::vector<int32_t> ids;
    for (const auto& item : items)
        if (item && !item->isPlaced) ids.push_back(item->id);
    return ids;
}

void BuildTestRoomScene() {
    BuildSceneCamera("Main Camera", engine::Color(0.55f, 0.45f, 0.35f), true);

    auto* floor = engine::GameObject::Create("Floor")->AddComponent<engine::SpriteRenderer>();
    floor->sprite = Art("spr-room-floor");
    floor->sortingOrder = -10;

    auto* room = engine::GameObject::Create("LevelTestRoom")->AddComponent<LevelTestRoom>();
    room->timeLimitTemp = LevelTestRoom::timeLimitSeconds;
    for (const ItemDef& def : kItems) {
        auto* spot = engine::GameObject::Create("Spot" + std::to_string(def.id))->AddComponent<engine::SpriteRenderer>();
        spot->transform()->SetPosition(def.target);
        spot->sprite = Art("spr-item-placed");
        spot->color.a = 0.3f;
        spot->sortingOrder = -5;

        engine::GameObject* go = engine::GameObject::Create("Item" + std::to_string(def.id));
        go->transform()->SetPosition(def.start);
        auto* item = go->AddComponent<LevelTestItem>();
        item->id = def.id;
        item->size = def.size;
        item->target = def.target;
        item->spriteRenderer = go->AddComponent<engine::SpriteRenderer>();
        item->spriteRenderer->sprite = Art("spr-item");
        item->room = room;
        go->AddComponent<engine::CircleCollider2D>()->radius = 0.5f;
        room->items.push_back(item);
    }
}

void PlayTestRoom() { PlayRoomOffTheMap(kTestRoomScene); }

}  // namespace game::content
