// The scene "Level495": the room's camera and controller, floor and shelves, the six objects and
// their slots, then the box, the tutorial, the add-on animals and the star flight.

#include <array>
#include <string>

#include "content/art/PlaceholderArt.h"
#include "content/rooms/HomeRoom.h"
#include "content/rooms/HomeRoomLayout.h"
#include "content/scenes/SceneCamera.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/2d/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "frameworks/home/BoxUnpackControll.h"
#include "frameworks/home/CameraFollow.h"
#include "frameworks/home/CameraMove.h"
#include "frameworks/home/CameraZoom.h"
#include "frameworks/home/Leve495.h"
#include "frameworks/home/Level495Item.h"
#include "frameworks/home/Level495Slot.h"
#include "ui/menu/LevelMenuExtension.h"

namespace game::content {
namespace {

using home::kObjects;
using Objects = std::array<engine::GameObject*, kObjects.size()>;
using Slots = std::array<Level495Slot*, kObjects.size()>;

/// Seconds on the clock while the tutorial runs (the backdrop never times out).
constexpr int32_t kTimeLimit = 300;

engine::SpriteRenderer* Picture(engine::GameObject* go, const char* art, int order) {
    auto* picture = go->AddComponent<engine::SpriteRenderer>();
    picture->sprite = Art(art);
    picture->sortingOrder = order;
    return picture;
}

engine::Camera* BuildCamera() {
    engine::Camera* camera = BuildSceneCamera("Main Camera", engine::Color(0.78f, 0.68f, 0.55f), true);
    auto* zoom = camera->gameObject()->AddComponent<CameraZoom>();
    zoom->easeCameraZoom = engine::Ease::InOutSine;
    zoom->timeZoom = 1;
    camera->gameObject()->AddComponent<CameraMove>();
    camera->gameObject()->AddComponent<CameraFollow>();
    return camera;
}

void BuildFloor() {
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    floor->transform()->SetPosition({0, 0, 2});
    Picture(floor, "spr-home-floor", home::kFloorOrder);
    // The floor is where a pan starts; objects on it never pan while loose.
    floor->AddComponent<engine::BoxCollider2D>()->size = {9.4f, 16.8f};
}

// Each board holds the slots just above it.
void BuildShelves(const Slots& slots) {
    for (size_t i = 0; i < home::kShelfBoards.size(); ++i) {
        const float y = home::kShelfBoards[i];
        engine::GameObject* board = engine::GameObject::Create("Shelf" + std::to_string(i + 1));
        board->transform()->SetPosition({home::kShelfX, y, 1});
        Picture(board, "spr-home-shelf", home::kShelfOrder);
        auto* shelf = board->AddComponent<Level495SlotShelf>();
        for (size_t k = 0; k < kObjects.size(); ++k)
            if (kObjects[k].slot.y > y && kObjects[k].slot.y < y + 1.2f && kObjects[k].slot.x < 0)
                shelf->slotBases.emplace_back(slots[k]);
    }
}

// The slot shows a faint mark of its object while empty; its placed picture, off until the room
// is passed, is the object's own.
Level495Slot* BuildSlot(const home::ObjectDef& def) {
    engine::GameObject* go = engine::GameObject::Create("Slot" + std::string(def.name));
    go->transform()->SetPosition({def.slot.x, def.slot.y, 0.5f});
    Picture(go, def.art, home::kObjectOrder)->SetEnabled(false);
    engine::GameObject* mark = engine::GameObject::Create("Mark", go->transform());
    Picture(mark, def.art, home::kMarkOrder)->color.a = 0.3f;
    auto* slot = go->AddComponent<Level495Slot>();
    slot->isSlotReady = def.slotReady;
    slot->slotConfig.slotAccept = {def.name};
    if (*def.alsoTaken) slot->slotConfig.slotAccept.emplace_back(def.alsoTaken);
    slot->slotConfig.slotTrue = {def.name};
    return slot;
}

engine::GameObject* BuildObject(const home::ObjectDef& def, engine::Vector3 waiting) {
    engine::AssetCatalog& catalog = engine::AssetCatalog::Current();
    engine::GameObject* go = engine::GameObject::Create(def.name);
    go->layer = engine::LayerMask::NameToLayer("Interactable");
    go->transform()->SetPosition(waiting);
    go->transform()->SetLocalScale({0.5f, 0.5f, 1});
    engine::SpriteRenderer* picture = Picture(go, def.art, home::kObjectOrder);
    // Unseen in the box; it turns white (its own colours) as it jumps out.
    picture->color = engine::Color(1, 1, 1, 0);
    go->AddComponent<engine::BoxCollider2D>()->size = def.extent;
    auto* item = go->AddComponent<Level495Item>();
    item->itemName = def.name;
    item->itemSize = def.size;
    item->sfxPick = catalog.Get<engine::AudioClip>("sfx-home-pick");
    item->sfxDrop = catalog.Get<engine::AudioClip>("sfx-home-place");
    item->sprItem = picture;
    return go;
}

void BuildStarFlight(Leve495& room) {
    engine::GameObject* go = engine::GameObject::Create("StarFlight");
    auto* flight = go->AddComponent<LevelMenuExtension>();
    for (const engine::Vector2 at : {engine::Vector2{-2.5f, 2}, engine::Vector2{0, 3}, engine::Vector2{2.5f, 2}}) {
        engine::GameObject* point = engine::GameObject::Create("StarPoint", go->transform());
        point->transform()->SetPosition({at.x, at.y, -1});
        flight->transPointAppears.emplace_back(point->transform());
    }
    // Where the home screen's chest stands over the room once the menu's camera has risen.
    engine::GameObject* chest = engine::GameObject::Create("ChestTarget", go->transform());
    chest->transform()->SetPosition({3.6f, 13, -1});
    flight->transChestTarget = chest->transform();
    room.levelMenuExtension = flight;
}

void ConfigureCamera(CameraFunction& camera) {
    camera.UsingCameraZoomIntro = true;
    camera.UsingCameraMove = true;
    camera.UsingCameraFollow = true;
    camera.cameraZoomConfig = {.zoomStart = 14, .zoomEnd = 11};
    // The room may slide a little up and down under the finger, never sideways.
    camera.cameraMoveConfig = {.usingHorizontalMove = false,
                               .minHorizontal = -4.8f,
                               .maxHorizontal = 4.8f,
                               .usingVerticleMove = true,
                               .minVerticle = -9,
                               .maxVerticle = 9.5f,
                               .layerForMove = engine::LayerMask::GetMask("Default", "Interactable"),
                               .easeCameraMove = engine::Ease::OutQuad};
}

}  // namespace

void BuildHomeRoomScene() {
    engine::Camera* camera = BuildCamera();
    BuildFloor();

    Objects objects{};
    Slots slots{};
    const engine::Vector3 box = home::kBoxPosition;
    for (size_t i = 0; i < kObjects.size(); ++i) {
        slots[i] = BuildSlot(kObjects[i]);
        objects[i] = BuildObject(kObjects[i], {box.x, box.y + 0.6f, home::kWaitingDepth});
    }
    slots[home::kLampIndex]->slotConfig.slotChildrents.emplace_back(slots[home::kFrameIndex]);
    BuildShelves(slots);

    // Made before the box and the tutorial, as every level controller is made first.
    auto* room = engine::GameObject::Create("Leve495")->AddComponent<Leve495>();
    room->timeLimitTemp = kTimeLimit;
    // The room is the home screen's backdrop most of the time: one of the home tracks, not a level's.
    room->bgmClip = engine::AssetCatalog::Current().Get<engine::AudioClip>("sfx_bgm_home_1");
    room->cameraGamePlay = camera;
    room->layerMask = engine::LayerMask::GetMask("Interactable");
    ConfigureCamera(room->cameraFunction);
    for (Level495Slot* slot : slots) room->slotBases.emplace_back(slot);

    BoxUnpackControll* unpack = home::BuildBox(objects);
    room->gobBoxUnpack = unpack->gameObject();
    room->tutorialControll = home::BuildTutorial(unpack, objects);
    home::BuildAddOns(*room);
    BuildStarFlight(*room);
}

}  // namespace game::content
