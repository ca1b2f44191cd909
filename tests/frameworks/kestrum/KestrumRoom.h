#pragma once
// A Kestrum room run as the game runs a level: the core's level scene (managers, popup
// recorders, display) and the scene "KestrumRoom": a camera pivot with a perspective camera ten
// units behind it looking along +z (so a screen point and its drop ray line up simply), the drag
// controller with its holders, `itemCount` items in the box, each with its own slot in a row at
// y = 2, z = 0, the Compass marker and an effect manager with its emitter template.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/input/InputDriver.h"
#include "engine/object/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/3d/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraScaler.h"
#include "engine/render/OutlineEffect.h"
#include "engine/testing/ScreenPoints.h"
#include "engine/tween/TweenControl.h"
#include "frameworks/kestrum/BookWallLevels.h"
#include "frameworks/kestrum/DraggableSlot.h"
#include "frameworks/kestrum/EffectManager.h"
#include "frameworks/kestrum/ItemKinds.h"
#include "frameworks/kestrum/KestrumLayer.h"
#include "frameworks/kestrum/KestrumLevelBase.h"
#include "tests/core/level/LevelWorld.h"

namespace game::testing {

/// Notes every progress fraction and star position it is told.
template <typename Base>
class Recording : public Base {
public:
    std::vector<float> progress;
    std::vector<engine::Vector2> stars;
    void UpdateLevelProcess(float fraction) override {
        progress.push_back(fraction);
        Base::UpdateLevelProcess(fraction);
    }
    void CollectStar(engine::Vector2 position, int32_t count) override {
        stars.push_back(position);
        Base::CollectStar(position, count);
    }
};

enum class KestrumRoomKind { Base, Level535, Level539 };

struct KestrumRoomOptions {
    int itemCount = 4;
    KestrumRoomKind kind = KestrumRoomKind::Base;
    /// The sizes of the items by index (Small when the list is shorter).
    std::vector<ItemSize> sizes;
    /// Item i's outline width.
    float outlineWidth = 4;
    /// Slot i waits for the slots listed at i.
    std::vector<std::vector<int>> dependants;
    /// The item at this index is a light item (with a light child, off); -1 for none.
    int lightItem = -1;
};

/// Every object of the room a test reaches, set while the scene is built.
struct KestrumRoomParts {
    engine::Ref<engine::Transform> pivot;
    engine::Ref<engine::Camera> camera;
    engine::Ref<kestrum::DragController> drag;
    engine::Ref<kestrum::IsometricCameraRotation> rotation;
    engine::Ref<kestrum::IsometricCameraZoom> zoom;
    engine::Ref<kestrum::BoxItem> box;
    engine::Ref<kestrum::CompassController> compass;
    engine::Ref<engine::GameObject> compassOverlay;
    engine::Ref<engine::Transform> slotParent;
    std::vector<engine::Ref<kestrum::DraggableItem>> items;
    std::vector<engine::Ref<kestrum::DraggableSlot>> slots;
    engine::Ref<kestrum::InteractaleItem> bookWall;
    engine::Ref<engine::Animator> bookWallAnimator;
    engine::Ref<engine::OutlineEffect> bookWallOutline;
    engine::Ref<engine::Transform> realBookWall;
};

/// The front holder's distance in front of the camera: near the slots, so that the drop ray
/// from any point the finger can show reaches every slot.
inline constexpr float kFrontDepth = 8;
/// The camera's distance from the room's plane z = 0.
inline constexpr float kCameraDistance = 10;
inline constexpr float kSlotY = 2;

inline engine::Vector3 SlotAt(int i) { return {-2.0f + 1.0f * static_cast<float>(i % 5), kSlotY - 1.2f * static_cast<float>(i / 5), 0}; }

inline engine::Prefab EmitterTemplate() {
    return engine::Prefab{"TestEmitter", [] {
                              engine::GameObject* go = engine::GameObject::Create("Emitter");
                              auto* particles = go->AddComponent<engine::ParticleSystem>();
                              particles->main().loop = false;
                              particles->main().playOnAwake = false;
                              particles->main().duration = 0.2f;
                              particles->main().startLifetime = 0.3f;
                              go->AddComponent<kestrum::EffectEmitter>()->_particleSystem = particles;
                              return go;
                          }};
}

inline engine::BoxCollider* BoxOn(engine::GameObject* go, engine::Vector3 size, const char* layer) {
    go->layer = engine::LayerMask::NameToLayer(layer);
    auto* collider = go->AddComponent<engine::BoxCollider>();
    collider->size = size;
    return collider;
}

class KestrumLevel : public LevelWorld {
public:
    explicit KestrumLevel(KestrumRoomOptions room = {}, LevelOptions options = {}) : LevelWorld(std::move(options)) {
        // The room brings its own camera.
        engine::Camera::main()->gameObject()->tag = "Untagged";
        world.app().scenes().Register("KestrumRoom", 3, [this, room] { BuildRoom(room, parts); });
    }

    KestrumRoomParts parts;

    /// Loads the room as chapter 1's `level` and runs its opening until play begins (1 s, and
    /// the wall's second in 535 once tapped).
    void StartRoom(int32_t level = 3) {
        StartLevel(level, "KestrumRoom");
        world.StepSeconds(1.2);
    }

    kestrum::KestrumLevelBase& kestrum() { return *static_cast<kestrum::KestrumLevelBase*>(LevelRoomBase::instance.get()); }
    template <typename T>
    Recording<T>& recording() {
        return *static_cast<Recording<T>*>(LevelRoomBase::instance.get());
    }
    kestrum::DraggableItem& item(size_t i) { return *parts.items.at(i); }
    kestrum::DraggableSlot& slot(size_t i) { return *parts.slots.at(i); }

    engine::Vector2 ScreenOf(engine::Vector3 world) { return engine::testing::ScreenPointOf(world, parts.camera.get()); }

    /// Taps the box until every item is out, waits for the last to land, then spreads the items
    /// in a row so that each can be pressed on its own.
    void PopAll() {
        while (parts.box->HasAnyItem()) {
            if (parts.box->CanInteract()) parts.box->Interact();
            world.Step();
        }
        world.StepSeconds(0.7);
        for (size_t i = 0; i < parts.items.size(); ++i) {
            engine::Transform* t = parts.items[i]->transform();
            engine::tween::KillTweensOf(t);
            t->SetLocalPosition({-2.2f + 0.9f * static_cast<float>(i % 6), -1.2f - 0.9f * static_cast<float>(i / 6), 0});
            parts.items[i]->PlayFloatingAnim();
        }
    }

    /// Presses on the item, carries it so that its pivot lies on the ray to `to` (a world point at
    /// z 0), and lets go; then waits for the drop to settle.
    void DragTo(kestrum::DraggableItem& it, engine::Vector3 to) {
        engine::InputDriver& input = engine::InputDriver::Current();
        input.Press(ScreenOf(it.transform()->position()));
        world.Step();
        const engine::Vector3 offset = parts.drag->_dragOffset;
        const engine::Vector2 aim = ScreenOf({to.x, to.y, kFrontDepth - kCameraDistance});
        const engine::Vector2 finger{aim.x - offset.x, aim.y - offset.y};
        for (int i = 0; i < 30; ++i) {
            input.Move(finger);
            world.Step();
        }
        input.Release();
        world.Step();
        world.StepSeconds(0.3);
    }
    void Place(size_t i) { DragTo(item(i), slot(i).transform()->position()); }

    static void BuildRoom(const KestrumRoomOptions& options, KestrumRoomParts& parts) {
        using engine::GameObject;
        GameObject* room = GameObject::Create("Room");

        GameObject* pivot = GameObject::Create("CameraPivot");
        parts.pivot = pivot->transform();
        GameObject* cameraObject = GameObject::Create("Room Camera", pivot->transform());
        cameraObject->tag = "MainCamera";
        cameraObject->transform()->SetLocalPosition({0, 0, -kCameraDistance});
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->fieldOfView = 60;
        parts.camera = camera;
        auto* scaler = cameraObject->AddComponent<engine::CameraScaler>();
        auto* rotation = pivot->AddComponent<kestrum::IsometricCameraRotation>();
        rotation->_camera = camera;
        rotation->_startAngleY = 0;
        rotation->_blockLayer = engine::LayerMask::GetMask("Draggable", "Interactable");
        parts.rotation = rotation;
        auto* zoom = cameraObject->AddComponent<kestrum::IsometricCameraZoom>();
        zoom->_camera = camera;
        zoom->_cameraScaler = scaler;
        parts.zoom = zoom;

        GameObject* front = GameObject::Create("FrontHolder", cameraObject->transform());
        front->transform()->SetLocalPosition({0, 0, kFrontDepth});
        GameObject* back = GameObject::Create("BackHolder", room->transform());
        GameObject* holder = GameObject::Create("ItemHolder", room->transform());
        GameObject* low = GameObject::Create("SpawnLow", holder->transform());
        low->transform()->SetLocalPosition({-2, -2, 0});
        GameObject* high = GameObject::Create("SpawnHigh", holder->transform());
        high->transform()->SetLocalPosition({2, -1, 0});

        auto* drag = GameObject::Create("DragController")->AddComponent<kestrum::DragController>();
        drag->_camera = camera;
        drag->_frontItemHolderTF = front->transform();
        drag->_backItemHolderTF = back->transform();
        drag->_draggableLayer = engine::LayerMask::GetMask("Draggable");
        drag->_slotLayer = engine::LayerMask::GetMask("Interactive");
        drag->_wallLayer = engine::LayerMask::GetMask("Wall");
        parts.drag = drag;

        GameObject* slotParent = GameObject::Create("Slots", room->transform());
        parts.slotParent = slotParent->transform();
        GameObject* boxObject = GameObject::Create("Box", room->transform());
        boxObject->transform()->SetPosition({0, -3, 0});
        BoxOn(boxObject, {1, 1, 1}, "Interactable");
        auto* box = boxObject->AddComponent<kestrum::BoxItem>();
        box->_itemHolderTF = holder->transform();
        box->_bottomLeftSpawnPoint = low->transform();
        box->_topRightSpawnPoint = high->transform();
        parts.box = box;

        for (int i = 0; i < options.itemCount; ++i) {
            GameObject* slotObject = GameObject::Create("Slot" + std::to_string(i), slotParent->transform());
            slotObject->transform()->SetPosition(SlotAt(i));
            auto* slot = slotObject->AddComponent<kestrum::DraggableSlot>();
            slot->_collider = BoxOn(slotObject, {1, 1, 0.2f}, "Interactive");
            slot->_hintGO = GameObject::Create("Hint" + std::to_string(i), slotObject->transform());
            parts.slots.emplace_back(slot);

            GameObject* go = GameObject::Create("Item" + std::to_string(i), room->transform());
            auto* collider = BoxOn(go, {0.6f, 0.6f, 0.6f}, "Draggable");
            kestrum::DraggableItem* item = nullptr;
            if (i == options.lightItem) {
                auto* lamp = go->AddComponent<kestrum::LightItem>();
                lamp->_lightGO = GameObject::Create("Light", go->transform());
                lamp->_lightGO->SetActive(false);
                item = lamp;
            } else {
                item = go->AddComponent<kestrum::NormalItem>();
            }
            item->_collider = collider;
            item->_pivotTF = go->transform();
            item->_outline = go->AddComponent<engine::OutlineEffect>();
            item->_outline->outlineWidth = options.outlineWidth;
            item->_targetSlots.emplace_back(slot);
            const ItemSize size = static_cast<size_t>(i) < options.sizes.size() ? options.sizes[static_cast<size_t>(i)] : ItemSize::Small;
            item->_itemData = {i + 1, size};
            (size == ItemSize::Big ? box->_bigItems : size == ItemSize::Medium ? box->_mediumItems : box->_smallItems)
                .emplace_back(item);
            parts.items.emplace_back(item);
        }

        for (size_t i = 0; i < options.dependants.size() && i < parts.slots.size(); ++i)
            for (int d : options.dependants[i]) parts.slots[i]->_dependantSlots.push_back(parts.slots.at(static_cast<size_t>(d)));

        GameObject* marker = GameObject::Create("Compass", room->transform());
        auto* compass = marker->AddComponent<kestrum::CompassController>();
        compass->_configs = {{ItemSize::Small}, {ItemSize::Medium}, {ItemSize::Big}};
        parts.compass = compass;
        GameObject* overlay = GameObject::Create("CompassOverlay");
        parts.compassOverlay = overlay;

        GameObject* effects = GameObject::Create("Effects");
        effects->AddComponent<kestrum::EffectManager>()->_effectEmitterTemplate = EmitterTemplate();

        GameObject* levelObject = GameObject::Create("Level");
        kestrum::KestrumLevelBase* level = nullptr;
        kestrum::BookWall* wall = nullptr;
        switch (options.kind) {
            case KestrumRoomKind::Base: level = levelObject->AddComponent<Recording<kestrum::KestrumLevelBase>>(); break;
            case KestrumRoomKind::Level535: {
                auto* room535 = levelObject->AddComponent<Recording<kestrum::Level535>>();
                wall = &room535->_bookWall;
                level = room535;
                break;
            }
            case KestrumRoomKind::Level539: {
                auto* room539 = levelObject->AddComponent<Recording<kestrum::Level539>>();
                wall = &room539->_bookWall;
                level = room539;
                break;
            }
        }
        level->_dragController = drag;
        level->_cameraRotationController = rotation;
        level->_cameraZoomController = zoom;
        level->_cameraPivotTF = pivot->transform();
        level->_roomTF = room->transform();
        level->_boxItem = box;
        level->_compassController = compass;
        level->_compassBackgroundGO = overlay;
        if (wall) {
            GameObject* fake = GameObject::Create("FakeBookWall", room->transform());
            fake->transform()->SetPosition({0, 0, 2});
            BoxOn(fake, {6, 4, 0.2f}, "Interactable");
            auto* tappable = fake->AddComponent<kestrum::InteractaleItem>();
            auto* animator = fake->AddComponent<engine::Animator>();
            auto* outline = fake->AddComponent<engine::OutlineEffect>();
            GameObject* real = GameObject::Create("RealBookWall", room->transform());
            wall->_fakeBookWallAnimator = animator;
            wall->_fakeBookWallInteractaleItem = tappable;
            wall->_fakeBookWallOutline = outline;
            wall->_realBookWallTF = real->transform();
            wall->_slotParentTF = slotParent->transform();
            parts.bookWall = tappable;
            parts.bookWallAnimator = animator;
            parts.bookWallOutline = outline;
            parts.realBookWall = real->transform();
            if (options.kind == KestrumRoomKind::Level535) {
                auto* room535 = static_cast<kestrum::Level535*>(level);
                tappable->Interacted.Add(engine::Action<>::Bind(room535, &kestrum::Level535::OnBookWallClick));
            }
        }
    }
};

}  // namespace game::testing
