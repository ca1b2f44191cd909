/*
 * Assembles the objects of a Zarim room and wires their components together, leaving names,
 * positions and asset keys to the caller. Floors, places and the Compass marker start from
 * Picture; the box and the skeletons start from an empty object and take their data from the
 * current asset catalogue, which must know the key by then. RoomCamera comes before Box and
 * ConfigureShared, since both are given the HCameraControl it returns. HatSkeletonJson touches no
 * scene: it writes text to be registered as skeleton data.
 */
#include "content/rooms/zarim/ZarimRoomKit.h"

#include "content/rooms/zarim/ZarimTestAssets.h"
#include "content/scenes/SceneCamera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "frameworks/zarim/HCompassController.h"
#include "frameworks/zarim/HPlayParticleEffect.h"

namespace game::content::zarim {

void Floor(const std::string& art) {
    // A floor picture of 160 pixels is 1.6 units wide, so a scale of 10 makes it 16, the width of
    // kZarimRoomZone.
    Picture("Floor", art, {0, 0, 0}, kFloorOrder)->transform()->SetLocalScale({10, 10, 1});
}

engine::GameObject* HiddenPicture(const std::string& name, const std::string& art, engine::Vector3 at, int order) {
    engine::GameObject* go = Picture(name, art, at, order)->gameObject();
    go->SetActive(false);
    return go;
}

HPlaceHolder* Place(const std::string& name, const std::string& art, engine::Vector3 at, bool shown) {
    engine::SpriteRenderer* mark = Picture(name, art, at, kPlaceOrder);
    auto* place = mark->gameObject()->AddComponent<HPlaceHolder>();
    place->rendererr = mark;
    // Hiding switches off the whole object, so showing the place later means activating the
    // object, not just the renderer.
    mark->gameObject()->SetActive(shown);
    return place;
}

engine::BoxCollider2D* Area(const std::string& name, engine::Vector3 at, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->layer = engine::LayerMask::NameToLayer("Ignore Raycast");
    go->transform()->SetPosition(at);
    auto* area = go->AddComponent<engine::BoxCollider2D>();
    area->size = size;
    area->isTrigger = true;
    return area;
}

HCameraControl* RoomCamera(engine::Rect zone, engine::Color background) {
    engine::Camera* camera = BuildSceneCamera("Main Camera", background, true);
    // Half the zone's width divided by the 9:16 aspect gives half the view's height. For a zone 16
    // wide this is 8 / 0.5625, about 14.2, which shows all 16 units across on a 9:16 screen.
    camera->orthographicSize = zone.width / 2 / (9.0f / 16.0f);
    auto* cam = camera->gameObject()->AddComponent<HCameraControl>();
    cam->viewZone = zone;
    cam->onlyMoveAxis = OnlyMoveAxis::XAxis;
    cam->ignoreLayer = engine::LayerMask::GetMask("Draggable", "Interactable");
    return cam;
}

HSpineBox* Box(HCameraControl* cam, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create("Box");
    go->layer = engine::LayerMask::NameToLayer("Interactable");
    go->transform()->SetPosition(at);
    go->AddComponent<engine::MeshRenderer>()->sortingOrder = kBoxOrder;
    auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataAsset =
        engine::AssetCatalog::Current().Get<engine::SkeletonDataAsset>(std::string(kZarimTestBoxSkeleton));
    auto* collider = go->AddComponent<engine::BoxCollider2D>();
    // With the offset, the touch area runs from 0.8 below the box's position to 1.1 above it,
    // which takes in the lid as well as the body.
    collider->size = {2.2f, 1.9f};
    collider->offset = {0, 0.15f};
    Picture("BoxLabel", "spr-zt-box-label", at, kBoxOrder + 1, go->transform());
    auto* box = go->AddComponent<HSpineBox>();
    box->skeBoxAnim = skeleton;
    box->coll2d = collider;
    box->cam = cam;
    box->startTf = go->transform();
    box->pushItemSfx = Clip("sfx-zt-box-tap");
    box->appearSfx = Clip("sfx-zt-box-drop");
    box->disAppearSfx = Clip("sfx-zt-box-leave");
    // These six names must match the animations in the JSON behind kZarimTestBoxSkeleton.
    box->animSetUp = "box-setup";
    box->animDrop = "box-drop";
    box->animReadyLoop = "box-ready";
    box->animOpen = "box-open";
    box->animClick = "box-click";
    box->animEnd = "box-end";
    box->BindPointerRelay();
    return box;
}

engine::SkeletonAnimation* SkeletonAt(const std::string& name, const std::string& key, engine::Vector3 at, int order,
                                      engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    // The position is set after parenting and is a world position: GiveSkeleton passes the item's
    // own, which puts the child right on the item.
    go->transform()->SetPosition(at);
    go->AddComponent<engine::MeshRenderer>()->sortingOrder = order;
    auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = engine::AssetCatalog::Current().Get<engine::SkeletonDataAsset>(key);
    skeleton->Initialize(true);
    return skeleton;
}

engine::SkeletonAnimation* LabelledSkeletonAt(const std::string& name, const std::string& key, const std::string& label,
                                              engine::Vector3 at) {
    engine::SkeletonAnimation* skeleton = SkeletonAt(name, key, at, kFurnitureOrder + 1);
    // The orders come to -9 for the skeleton and -8 for its label, above furniture at -10 and
    // below the places at -5.
    Picture(name + "Label", label, at, kFurnitureOrder + 2, skeleton->transform());
    return skeleton;
}

std::string HatSkeletonJson(const std::string& name, const std::string& rgb,
                            const std::vector<std::pair<std::string, float>>& animations) {
    // The name, colour and animation names are spliced in unescaped, so they must not hold quotes
    // or backslashes.
    std::string json =
        R"({"name": ")" + name + R"(", "bones": [{"name": "root"}, {"name": "hat", "parent": "root", "y": 0.55}],)" +
        R"("slots": [{"name": "hat", "bone": "hat", "attachment": "hat", "color": [)" + rgb + R"(, 1]}],)" +
        R"("skins": [{"name": "default", "attachments": [{"slot": "hat", "name": "hat", "width": 0.6, "height": 0.3}]}],)" +
        R"("animations": [)";
    // Serves as both the angle and the test for the first entry. It is raised to 8 before the
    // comma is chosen, so the first animation gets none, while the next ones, at 16 and 24, do. An
    // empty list leaves a valid empty array.
    int tilt = 0;
    for (const auto& [anim, seconds] : animations) {
        const std::string length = std::to_string(seconds);
        const std::string angle = std::to_string(tilt += 8);
        json += (tilt > 8 ? "," : "") + std::string(R"({"name": ")") + anim + R"(", "duration": )" + length +
                R"(, "bones": [{"bone": "hat", "rotate": [{"time": 0, "angle": 0}, {"time": )" + length +
                R"(, "angle": )" + angle + "}]}]}";
    }
    return json + "]}";
}

void ConfigureShared(HLevelConfig& config, HCameraControl* cam) {
    engine::GameObject* marker = Picture("CompassMarker", "spr-zt-compass", {0, 0, 0}, 400)->gameObject();
    auto* compass = marker->AddComponent<HCompassController>();
    // This is the marker's own table by item size, not the level's `config` that the function
    // fills in.
    compass->config = {{ItemSize::Small}, {ItemSize::Medium, 1.4f, 0.9f}, {ItemSize::Big, 1.6f, 1}};
    compass->activeSfx = Clip("sfx-CompassActive");
    marker->SetActive(false);

    engine::GameObject* effect = engine::GameObject::Create("LandingEffect");
    auto* particles = effect->AddComponent<engine::ParticleSystem>();
    particles->main().loop = false;
    particles->main().duration = 0.3f;
    particles->main().startLifetime = 0.4f;
    // Keeps the effect from playing when the scene starts; it waits for the HPlayParticleEffect
    // added below.
    particles->main().playOnAwake = false;

    config.cam = cam;
    config.effectPlay = effect->AddComponent<HPlayParticleEffect>();
    config.compass = compass;
    config.outLineMaterial =
        engine::Material::Instantiate(engine::Material(engine::Material::kOutlineShader, "ZarimOutline"));
}

}  // namespace game::content::zarim
