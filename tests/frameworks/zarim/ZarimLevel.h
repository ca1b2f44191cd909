#pragma once
// A Zarim room run as the game runs a level: the level scene of the core's tests (managers,
// popup recorders, display) and the scene "ZarimRoom" with a pannable camera, the landing
// effect, the Compass marker and `itemCount` items laid out in a row, each with its own place.

#include <functional>
#include <string>
#include <vector>

#include "engine/object/ObjectWorld.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/2d/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "frameworks/zarim/ZarimLevelBase.h"
#include "tests/core/level/LevelWorld.h"

namespace game::testing {

/// Notes every progress fraction it is told.
class RecordingZarimRoom : public ZarimLevelBase {
public:
    std::vector<float> progress;
    void UpdateLevelProcess(float fraction) override {
        progress.push_back(fraction);
        ZarimLevelBase::UpdateLevelProcess(fraction);
    }
};

struct ZarimRoomOptions {
    int itemCount = 4;
    bool allowMultiTouch = false;
    /// Adds the room's controller to the object; a RecordingZarimRoom when empty.
    std::function<ZarimLevelBase*(engine::GameObject*)> controller;
};

class ZarimLevel : public LevelWorld {
public:
    using Options = ZarimRoomOptions;

    explicit ZarimLevel(ZarimRoomOptions room = {}, LevelOptions options = {}) : LevelWorld(std::move(options)) {
        // The room brings its own camera.
        engine::Camera::main()->gameObject()->tag = "Untagged";
        world.app().scenes().Register("ZarimRoom", 3, [room] { BuildRoom(room); });
        allowedErrors.push_back("No item can be used by booster");
    }

    /// Loads the room as chapter 1's `level` and runs its intro to ReadyPlay.
    void StartRoom(int32_t level = 3) {
        StartLevel(level, "ZarimRoom");
        world.StepSeconds(2);
    }

    RecordingZarimRoom& zarim() { return *static_cast<RecordingZarimRoom*>(LevelRoomBase::instance.get()); }
    /// The controller a ZarimRoomOptions::controller made.
    template <typename T>
    T& room() {
        return *static_cast<T*>(LevelRoomBase::instance.get());
    }
    HRoomItemBase& item(size_t i) { return *room<ZarimLevelBase>().levelConfig.items.at(i); }

    /// Drops the item on its place, as a release there does.
    void Place(size_t i) {
        HRoomItemBase& it = item(i);
        it.transform()->SetPosition(it.placeHolders[0]->GetPosition());
        engine::PointerEventData data;
        it.MouseUp(data);
    }

    static void BuildRoom(const ZarimRoomOptions& options) {
        engine::GameObject* cameraObject = engine::GameObject::Create("Room Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->transform()->SetPosition({0, 0, -10});
        auto* lens = cameraObject->AddComponent<engine::Camera>();
        lens->orthographic = true;
        lens->orthographicSize = 9.6f;
        auto* cam = cameraObject->AddComponent<HCameraControl>();
        cam->viewZone = {-12, -8, 24, 16};
        cam->ignoreLayer = engine::LayerMask::GetMask("Draggable", "Interactable");

        engine::Sprite* sprite = engine::Sprite::Create(engine::Texture2D::Create(100, 100), {0, 0, 100, 100}, {0.5f, 0.5f});
        engine::GameObject* level = engine::GameObject::Create("Level");
        ZarimLevelBase* room = options.controller ? options.controller(level) : level->AddComponent<RecordingZarimRoom>();
        HLevelConfig& config = room->levelConfig;
        config.cam = cam;
        config.allowMultiTouch = options.allowMultiTouch;
        config.endPosCamOutro = {1, 0};
        config.outLineMaterial = engine::Material::Instantiate(engine::Material(engine::Material::kOutlineShader));

        engine::GameObject* effect = engine::GameObject::Create("LandingEffect");
        auto* particles = effect->AddComponent<engine::ParticleSystem>();
        particles->main().loop = false;
        particles->main().playOnAwake = false;
        config.effectPlay = effect->AddComponent<HPlayParticleEffect>();

        engine::GameObject* marker = engine::GameObject::Create("Compass");
        marker->SetActive(false);
        config.compass = marker->AddComponent<HCompassController>();
        config.compass->config = {{ItemSize::Small}, {ItemSize::Medium}, {ItemSize::Big}};

        for (int i = 0; i < options.itemCount; ++i) {
            const float x = -3 + 2.0f * static_cast<float>(i % 4);
            const float y = -2 + 2.0f * static_cast<float>(i / 4);
            engine::GameObject* placeObject = engine::GameObject::Create("Place" + std::to_string(i));
            placeObject->transform()->SetPosition({x, y + 6, 0});
            auto* place = placeObject->AddComponent<HPlaceHolder>();
            auto* mark = placeObject->AddComponent<engine::SpriteRenderer>();
            mark->sprite = sprite;
            place->rendererr = mark;

            engine::GameObject* go = engine::GameObject::Create("Item" + std::to_string(i));
            go->layer = engine::LayerMask::NameToLayer("Draggable");
            go->transform()->SetPosition({x, y, 0});
            auto* renderer = go->AddComponent<engine::SpriteRenderer>();
            renderer->sprite = sprite;
            renderer->sortingOrder = i;
            auto* item = go->AddComponent<HRoomItemBase>();
            item->sprite = renderer;
            item->coll2d = go->AddComponent<engine::CircleCollider2D>();
            item->placeHolders.emplace_back(place);
            item->itemData = {i + 1, ItemSize::Small};
            item->BindPointerRelay();
            config.items.emplace_back(item);
        }
    }
};

}  // namespace game::testing
