#pragma once
// A Bexo room run as the game runs a level: the level scene of the core's tests (managers, popup
// recorders, display) and the scene "BexoRoom": a camera mover over a view zone wider than the
// screen, `itemCount` objects in a row, each with its own holder 4 units above where it lands,
// split into `groups` groups in order, the Compass marker, the placement effect and, when asked,
// a skeletal box holding every object.

#include <string>
#include <vector>

#include "engine/input/InputDriver.h"
#include "engine/object/ObjectWorld.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/2d/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "engine/testing/ScreenPoints.h"
#include "frameworks/bexo/BexoLevelRoomBase.h"
#include "frameworks/bexo/BexoRoomSpineBox.h"
#include "tests/core/level/LevelWorld.h"

namespace game::testing {

/// Notes every progress fraction and star flight it is told.
class RecordingBexoRoom : public BexoLevelRoomBase {
public:
    std::vector<float> progress;
    std::vector<engine::Vector2> stars;
    int outros = 0;
    void UpdateLevelProcess(float fraction) override {
        progress.push_back(fraction);
        BexoLevelRoomBase::UpdateLevelProcess(fraction);
    }
    void CollectStar(engine::Vector2 position, int32_t count) override {
        stars.push_back(position);
        BexoLevelRoomBase::CollectStar(position, count);
    }
    void DoAnimEndGame() override {
        ++outros;
        BexoLevelRoomBase::DoAnimEndGame();
    }
};

struct BexoRoomOptions {
    int itemCount = 4;
    int groups = 1;
    bool allowMoveCam = true;
    bool allowMultiTouch = false;
    bool withBox = false;
};

/// Where object i lands when pushed and where its holder stands.
inline engine::Vector3 LandingOf(int i) { return {-3 + 2.0f * static_cast<float>(i % 4), -2 - 1.5f * static_cast<float>(i / 4), 0}; }
inline engine::Vector3 HolderOf(int i) { return LandingOf(i) + engine::Vector3{0, 4, 0}; }
inline constexpr engine::Vector3 kTestBoxAt{0, -5, 0};

// One push per tap after the opening one; the end takes 0.4 s.
inline constexpr std::string_view kBexoTestBoxJson = R"json({
  "name": "bexo-test-box",
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "setup", "duration": 1.0, "bones": [{"bone": "root", "rotate": [{"time": 0, "angle": 0}]}]},
    {"name": "open", "duration": 0.6, "events": [{"time": 0.3, "name": "Item-A"}],
     "bones": [{"bone": "root", "rotate": [{"time": 0, "angle": 0}, {"time": 0.6, "angle": 1}]}]},
    {"name": "click", "duration": 0.3, "events": [{"time": 0.1, "name": "Item-A"}],
     "bones": [{"bone": "root", "rotate": [{"time": 0, "angle": 0}, {"time": 0.3, "angle": 1}]}]},
    {"name": "end", "duration": 0.4, "bones": [{"bone": "root", "rotate": [{"time": 0, "angle": 0}, {"time": 0.4, "angle": 1}]}]}
  ]
})json";

class BexoLevel : public LevelWorld {
public:
    explicit BexoLevel(BexoRoomOptions room = {}, LevelOptions options = {}) : LevelWorld(std::move(options)) {
        // The room brings its own camera.
        engine::Camera::main()->gameObject()->tag = "Untagged";
        engine::SkeletonDataAsset::Register(engine::AssetCatalog::Current(), "ske-bexo-test-box", kBexoTestBoxJson);
        world.app().scenes().Register("BexoRoom", 3, [room] { BuildRoom(room); });
    }

    /// Loads the room as chapter 1's `level` and runs its intro to ReadyPlay.
    void StartRoom(int32_t level = 3) {
        StartLevel(level, "BexoRoom");
        world.StepSeconds(2.2);
    }
    /// Ready, then the first touch: Playing.
    void StartPlaying(int32_t level = 3) {
        StartRoom(level);
        Touch();
        world.Step();
    }

    RecordingBexoRoom& bexo() { return *static_cast<RecordingBexoRoom*>(BexoLevelRoomBase::Ins.get()); }
    BexoRoomItemBase& item(size_t i) { return *bexo().items.at(i); }
    RoomHolder& holder(size_t i) { return *item(i).targetHolders.at(0); }
    BexoRoomMoveCam& cam() { return *bexo().cam; }
    [[nodiscard]] static engine::Vector2 Screen(engine::Vector3 world) { return engine::testing::ScreenPointOf(world); }

    /// Pushes every object to its landing point, as a box would, and lets the jumps end.
    void PushAll() {
        for (size_t i = 0; i < bexo().items.size(); ++i) {
            const engine::Vector3 at = LandingOf(static_cast<int>(i));
            item(i).OnPush({at.x, at.y}, 0.3f);
        }
        world.StepSeconds(0.5);
    }
    /// A finger on object i carries it to the world point `to` (keeping its grab) and lets go.
    void DragTo(size_t i, engine::Vector3 to) {
        const engine::Vector3 from = item(i).TF()->position();
        std::vector<engine::Vector2> path;
        for (int k = 0; k <= 10; ++k) path.push_back(Screen(from + (to - from) * (static_cast<float>(k) / 10)));
        for (int k = 0; k < 30; ++k) path.push_back(Screen(to));
        world.Drag(path);
    }
    /// Drags object i onto its holder.
    void Place(size_t i) { DragTo(i, holder(i).TF()->position()); }

    static void BuildRoom(const BexoRoomOptions& options) {
        engine::GameObject* cameraObject = engine::GameObject::Create("Room Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->transform()->SetPosition({0, 0, -10});
        auto* lens = cameraObject->AddComponent<engine::Camera>();
        lens->orthographic = true;
        lens->orthographicSize = 9.6f;
        auto* cam = cameraObject->AddComponent<BexoRoomMoveCam>();
        cam->_cam = lens;
        cam->_viewZone = {-12, -20, 24, 40};

        engine::Sprite* sprite = engine::Sprite::Create(engine::Texture2D::Create(80, 80), {0, 0, 80, 80}, {0.5f, 0.5f});
        auto* room = engine::GameObject::Create("Level")->AddComponent<RecordingBexoRoom>();
        room->cam = cam;
        room->allowMoveCam = options.allowMoveCam;
        room->allowMultiTouch = options.allowMultiTouch;
        room->layerHolderMax = 20;
        room->endPosCamOutro = {1, 0};

        engine::GameObject* effect = engine::GameObject::Create("PlacementEffect");
        auto* particles = effect->AddComponent<engine::ParticleSystem>();
        particles->main().loop = false;
        particles->main().playOnAwake = false;
        room->correctVfx = effect->AddComponent<BexoRoomParticle>();
        room->correctVfx->effect = particles;

        engine::GameObject* marker = engine::GameObject::Create("Compass");
        marker->SetActive(false);
        room->compass = marker->AddComponent<BexoRoomCompass>();
        room->compass->config = {{ItemSize::Small}, {ItemSize::Medium, 0.9f, 1.4f}};

        room->stepsSort.resize(static_cast<size_t>(options.groups));
        for (int i = 0; i < options.itemCount; ++i) {
            engine::GameObject* holderObject = engine::GameObject::Create("Holder" + std::to_string(i));
            holderObject->transform()->SetPosition(HolderOf(i));
            auto* holder = holderObject->AddComponent<RoomHolder>();
            holder->itemLayer = i + 1;

            engine::GameObject* go = engine::GameObject::Create("Item" + std::to_string(i));
            go->layer = engine::LayerMask::NameToLayer("Draggable");
            go->transform()->SetPosition(options.withBox ? kTestBoxAt : LandingOf(i));
            auto* renderer = go->AddComponent<engine::SpriteRenderer>();
            renderer->sprite = sprite;
            auto* item = go->AddComponent<BexoRoomItemBase>();
            item->spr = renderer;
            item->col2D = go->AddComponent<engine::BoxCollider2D>();
            static_cast<engine::BoxCollider2D*>(item->col2D.get())->size = {0.8f, 0.8f};
            item->targetHolders.emplace_back(holder);
            item->itemData = {i + 1, ItemSize::Small};
            item->posCheck = go->transform();
            auto* lock = go->AddComponent<BexoRoomLockObjectInScreen>();
            lock->mainCam = lens;
            item->lockObject = lock;
            item->BindPointerRelay();
            room->items.emplace_back(item);
            const size_t group = static_cast<size_t>(i * options.groups / options.itemCount);
            room->stepsSort[group].items.emplace_back(item);
        }

        if (!options.withBox) return;
        engine::GameObject* boxObject = engine::GameObject::Create("Box");
        boxObject->layer = engine::LayerMask::NameToLayer("Interactable");
        boxObject->transform()->SetPosition(kTestBoxAt);
        boxObject->AddComponent<engine::MeshRenderer>();
        auto* skeleton = boxObject->AddComponent<engine::SkeletonAnimation>();
        skeleton->skeletonDataAsset = engine::AssetCatalog::Current().Get<engine::SkeletonDataAsset>("ske-bexo-test-box");
        auto* box = boxObject->AddComponent<BexoRoomSpineBox>();
        box->skeBoxAnim = skeleton;
        auto* collider = boxObject->AddComponent<engine::BoxCollider2D>();
        collider->size = {2, 1.5f};
        box->coll2d = collider;
        box->cam = cam;
        engine::GameObject* start = engine::GameObject::Create("StartTf", boxObject->transform());
        start->transform()->SetLocalPosition({0, -5, 0});
        box->startTf = start->transform();
        box->animSetUp = "setup";
        box->animOpen = "open";
        box->animClick = "click";
        box->animEnd = "end";
        bexo::ItemConfig list;
        list.isRandom = false;
        for (const auto& item : room->items) list.items.push_back(item);
        box->itemConfigs = {list};
        box->BindPointerRelay();
        room->boxes.emplace_back(box);
    }
};

}  // namespace game::testing
