#pragma once
// Building blocks of the Zarim rooms' scenes: pictures, places, trigger areas, loose and boxed
// items, the skeletal box, the pannable camera, and the framework's shared pieces (Compass
// marker, landing effect, outline) on the level's configuration.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "content/art/PlaceholderArt.h"
#include "content/rooms/RoomPictures.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/physics/2d/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "frameworks/zarim/HPlaceHolder.h"
#include "frameworks/zarim/HRoomItemBase.h"
#include "frameworks/zarim/HSpineBox.h"
#include "frameworks/zarim/ZarimLevelBase.h"

namespace game::content::zarim {

// Sorting orders: the floor, furniture, the marks of the places, loose items, the box in front
// of the items waiting inside it.
inline constexpr int kFloorOrder = -20;
inline constexpr int kFurnitureOrder = -10;
inline constexpr int kPlaceOrder = -5;
inline constexpr int kItemOrder = 10;
inline constexpr int kBoxOrder = 100;

/// Where the rooms' box stands, and so where its items wait.
inline constexpr engine::Vector3 kZarimRoomBoxAt{0, -3.6f, 0};
/// The area a room's camera may show: x, y, width, height in world units.
inline constexpr engine::Rect kZarimRoomZone{-8, -7, 16, 14};

/// The room's floor, drawn under everything.
void Floor(const std::string& art);
/// A slot (HSlotItemSort or HSlotItemStack) at each place, in the places' order.
template <typename Slot>
std::vector<Slot*> SlotsAt(const std::vector<HPlaceHolder*>& places) {
    std::vector<Slot*> slots;
    for (HPlaceHolder* place : places) {
        slots.push_back(engine::GameObject::Create(place->gameObject()->name() + "Slot")->AddComponent<Slot>());
        slots.back()->transform()->SetPosition(place->transform()->position());
    }
    return slots;
}

/// A picture made hidden, for what a room shows later.
engine::GameObject* HiddenPicture(const std::string& name, const std::string& art, engine::Vector3 at, int order);
/// A place's mark; places that an item hides into are made hidden (`shown` false).
HPlaceHolder* Place(const std::string& name, const std::string& art, engine::Vector3 at, bool shown = true);
/// A trigger area on "Ignore Raycast", so that it never takes a touch meant for an item.
engine::BoxCollider2D* Area(const std::string& name, engine::Vector3 at, engine::Vector2 size);
/// The main camera over `zone`, zoomed out to show it whole before the intro, panning sideways.
HCameraControl* RoomCamera(engine::Rect zone, engine::Color background);
/// The skeletal box standing at `at`, tapped open.
HSpineBox* Box(HCameraControl* cam, engine::Vector3 at);
/// The Compass marker, the landing effect and the outline on the configuration, its camera `cam`.
void ConfigureShared(HLevelConfig& config, HCameraControl* cam);

/// Sprite, collider, data, places, sounds and pointer relay of an item of type T.
template <typename T>
T* Item(const std::string& name, const std::string& art, engine::Vector3 at, int32_t id, ItemSize size,
        std::vector<HPlaceHolder*> places) {
    engine::SpriteRenderer* renderer = Picture(name, art, at, kItemOrder + id);
    engine::GameObject* go = renderer->gameObject();
    go->layer = engine::LayerMask::NameToLayer("Draggable");
    auto* collider = go->AddComponent<engine::BoxCollider2D>();
    const engine::Bounds bounds = renderer->sprite->bounds();
    collider->size = {bounds.size().x, bounds.size().y};
    auto* item = go->AddComponent<T>();
    item->sprite = renderer;
    item->coll2d = collider;
    item->itemData = {id, size};
    for (HPlaceHolder* place : places) item->placeHolders.emplace_back(place);
    item->pickSfx = Clip("sfx-zt-pick");
    item->placeSfx = Clip("sfx-zt-place");
    item->curveFloatingIdle = engine::AnimationCurve({{0, 0}, {0.5f, 0.12f}, {1, 0}});
    item->BindPointerRelay();
    return item;
}

/// An item waiting inside the box at `boxAt`: small, behind it, until the box throws it out.
template <typename T>
T* BoxedItem(const std::string& name, const std::string& art, engine::Vector3 boxAt, int32_t id, ItemSize size,
             std::vector<HPlaceHolder*> places) {
    T* item = Item<T>(name, art, boxAt, id, size, std::move(places));
    item->sprite->sortingOrder = kBoxOrder - 10;
    item->transform()->SetLocalScale({0.3f, 0.3f, 0.3f});
    return item;
}

/// A skeleton standing on its own at `at`, drawn at `order`, from the data registered under `key`.
engine::SkeletonAnimation* SkeletonAt(const std::string& name, const std::string& key, engine::Vector3 at, int order,
                                      engine::Transform* parent = nullptr);

/// Gives the animal `item` the skeleton registered under `key`, on a child object, as its
/// animation and its mesh.
template <typename T>
engine::SkeletonAnimation* GiveSkeleton(T* item, const std::string& key) {
    engine::SkeletonAnimation* skeleton = SkeletonAt(item->gameObject()->name() + "Skeleton", key,
                                                     item->transform()->position(), item->sprite->sortingOrder,
                                                     item->transform());
    item->skeAnim = skeleton;
    item->meshRenderer = skeleton->meshRenderer();
    return skeleton;
}

/// A decor skeleton registered under `key`, not playing, over the furniture at `at`, with the
/// see-through picture `label` naming it on top, which moves with it.
engine::SkeletonAnimation* LabelledSkeletonAt(const std::string& name, const std::string& key, const std::string& label,
                                              engine::Vector3 at);

/// An animal's skeleton: a hat of `rgb` ("r, g, b" from 0 to 1) that each named animation of
/// `seconds` tilts a little, so that a player can see which one plays.
std::string HatSkeletonJson(const std::string& name, const std::string& rgb,
                            const std::vector<std::pair<std::string, float>>& animations);

}  // namespace game::content::zarim
