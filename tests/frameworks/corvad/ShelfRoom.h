#pragma once
// A shelf room in a level as the game runs it (the kept managers, the display and the popup
// recorders of the level tests), with slots and objects a test places, seen through the kept
// main camera: orthographic size 10 on the 1080 x 1920 screen, so 96 pixels per world unit.

#include <functional>
#include <string>
#include <vector>

#include "engine/input/InputDriver.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSystem.h"
#include "frameworks/corvad/CorvadLevelBase.h"
#include "frameworks/corvad/ItemBase.h"
#include "frameworks/corvad/SlotBase.h"
#include "tests/core/level/LevelScene.h"

namespace game::testing {

/// Asks for the drop rule on release, counts as placed once a slot took it, and notes its calls.
class ShelfItem : public ItemBase {
public:
    int picks = 0;
    int drags = 0;
    int drops = 0;
    int placed = 0;
    int refused = 0;
    float pickedDepth = 0;
    engine::Vector3 lastMovement;

    bool isItemTrueSlot() override { return placed > 0; }
    void BeginDrag(const std::vector<std::any>& args) override {
        ItemBase::BeginDrag(args);
        ++picks;
        pickedDepth = std::any_cast<float>(args.at(0));
    }
    void Dragging(engine::Vector3 movement, float /*seconds*/) override {
        ++drags;
        lastMovement = movement;
    }
    void Drop() override {
        ++drops;
        CorvadLevelBase::instance->ItemDrop(gameObject());
    }
    void SetItemSuccessSlot() override {
        ItemBase::SetItemSuccessSlot();
        ++placed;
    }
    void SetItemFailedSlot() override {
        ItemBase::SetItemFailedSlot();
        ++refused;
    }
};

class ShelfLevelRoom : public CorvadLevelBase {
public:
    int checkWins = 0;
    /// Sets its camera up when made, as the home room does.
    bool setUpCamera = false;
    void Awake() override {
        CorvadLevelBase::Awake();
        if (setUpCamera) cameraFunction.Setup(cameraGamePlay.get());
    }
    void CheckWin() override { ++checkWins; }
};

struct SlotSpec {
    engine::Vector2 at;
    std::vector<std::string> accept;
    std::vector<std::string> counted;
    bool ready = true;
};

inline SlotBase* MakeSlot(const SlotSpec& spec) {
    engine::GameObject* go = engine::GameObject::Create("Slot");
    go->transform()->SetPosition({spec.at.x, spec.at.y, 0});
    go->AddComponent<engine::SpriteRenderer>()->SetEnabled(false);
    auto* slot = go->AddComponent<SlotBase>();
    slot->isSlotReady = spec.ready;
    slot->slotConfig.slotAccept = spec.accept;
    slot->slotConfig.slotTrue = spec.counted;
    return slot;
}

inline ShelfItem* MakeItem(const std::string& name, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
    auto* item = go->AddComponent<ShelfItem>();
    item->itemName = name;
    return item;
}

/// The level of LevelScene with a shelf room as level 3 of chapter 1, built by `build` inside
/// the scene "Shelf"; the room is made first.
class ShelfLevel {
public:
    explicit ShelfLevel(std::function<void(ShelfLevelRoom&)> build, LevelOptions options = {}) : level(std::move(options)) {
        level.world.app().scenes().Register("Shelf", 3, [build] {
            auto* room = engine::GameObject::Create("ShelfRoom")->AddComponent<ShelfLevelRoom>();
            room->cameraGamePlay = engine::Camera::main();
            room->cameraFunction.UsingCameraZoomIntro = false;
            if (build) build(*room);
        });
        LevelManager::chapterCurrent = 1;
        LevelManager::levelCurrent = 3;
        LevelManager::modeCurrent = GameMode::Campaign;
        engine::SceneManager::LoadScene("Shelf");
        level.world.StepSeconds(0.5);
    }

    ShelfLevelRoom& room() { return *static_cast<ShelfLevelRoom*>(CorvadLevelBase::instance.get()); }
    /// Interaction on, as after the first touch.
    void Play() { room().gameState().PlayingState(); }
    static engine::Vector2 Screen(engine::Vector3 world) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    static engine::InputDriver& input() { return engine::InputDriver::Current(); }
    void Frame() { level.world.Step(); }

    LevelScene level;
};

}  // namespace game::testing
