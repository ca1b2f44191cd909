#include "content/rooms/zarim/LevelZarimTest.h"

#include <string>
#include <vector>

#include "content/art/PlaceholderArt.h"
#include "content/rooms/RoomPictures.h"
#include "content/rooms/zarim/ZarimTestAssets.h"
#include "content/scenes/SceneCamera.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/2d/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "frameworks/zarim/HRoomItemDeactive.h"
#include "frameworks/zarim/HRoomItemInRange.h"
#include "frameworks/zarim/HRoomItemStack.h"
#include "frameworks/zarim/HRoomItemWithSlot.h"
#include "frameworks/zarim/HSpineBox.h"
#include "frameworks/zarim/ZarimLevelBase.h"

namespace game::content {
namespace {

using engine::Vector3;

// Sorting orders: the floor, furniture, the marks of the places, loose items, the box in front
// of the items waiting inside it.
constexpr int kFloorOrder = -20;
constexpr int kFurnitureOrder = -10;
constexpr int kPlaceOrder = -5;
constexpr int kItemOrder = 10;
constexpr int kBoxOrder = 100;

HPlaceHolder* Place(const std::string& name, const std::string& art, Vector3 at, bool shown = true) {
    engine::SpriteRenderer* mark = Picture(name, art, at, kPlaceOrder);
    auto* place = mark->gameObject()->AddComponent<HPlaceHolder>();
    place->rendererr = mark;
    // Places that an item hides into show only once it has.
    mark->gameObject()->SetActive(shown);
    return place;
}

/// A trigger area on "Ignore Raycast", so that it never takes a touch meant for an item.
engine::BoxCollider2D* Area(const std::string& name, Vector3 at, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->layer = engine::LayerMask::NameToLayer("Ignore Raycast");
    go->transform()->SetPosition(at);
    auto* area = go->AddComponent<engine::BoxCollider2D>();
    area->size = size;
    area->isTrigger = true;
    return area;
}

template <typename T>
T* Item(const std::string& name, const std::string& art, Vector3 at, int32_t id, ItemSize size, std::vector<HPlaceHolder*> places) {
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

/// Waits inside the box: small, behind it, until the box throws it out.
template <typename T>
T* BoxedItem(const std::string& name, const std::string& art, int32_t id, ItemSize size, std::vector<HPlaceHolder*> places) {
    T* item = Item<T>(name, art, kBoxAt, id, size, std::move(places));
    item->sprite->sortingOrder = kBoxOrder - 10;
    item->transform()->SetLocalScale({0.3f, 0.3f, 0.3f});
    return item;
}

HSpineBox* Box(HCameraControl* cam) {
    engine::GameObject* go = engine::GameObject::Create("Box");
    go->layer = engine::LayerMask::NameToLayer("Interactable");
    go->transform()->SetPosition(kBoxAt);
    go->AddComponent<engine::MeshRenderer>()->sortingOrder = kBoxOrder;
    auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = engine::AssetCatalog::Current().Get<engine::SkeletonDataAsset>(std::string(kZarimTestBoxSkeleton));
    auto* collider = go->AddComponent<engine::BoxCollider2D>();
    collider->size = {2.2f, 1.9f};
    collider->offset = {0, 0.15f};
    Picture("BoxLabel", "spr-zt-box-label", kBoxAt, kBoxOrder + 1, go->transform());
    auto* box = go->AddComponent<HSpineBox>();
    box->skeBoxAnim = skeleton;
    box->coll2d = collider;
    box->cam = cam;
    box->startTf = go->transform();
    box->pushItemSfx = Clip("sfx-zt-box-tap");
    box->appearSfx = Clip("sfx-zt-box-drop");
    box->disAppearSfx = Clip("sfx-zt-box-leave");
    box->animSetUp = "box-setup";
    box->animDrop = "box-drop";
    box->animReadyLoop = "box-ready";
    box->animOpen = "box-open";
    box->animClick = "box-click";
    box->animEnd = "box-end";
    box->BindPointerRelay();
    return box;
}

}  // namespace

void BuildZarimTestScene() {
    engine::Camera* camera = BuildSceneCamera("Main Camera", engine::Color(0.3f, 0.25f, 0.22f), true);
    // The whole room before the intro zooms in.
    camera->orthographicSize = kViewZone.width / 2 / (9.0f / 16.0f);
    auto* cam = camera->gameObject()->AddComponent<HCameraControl>();
    cam->viewZone = kViewZone;
    cam->onlyMoveAxis = OnlyMoveAxis::XAxis;
    cam->ignoreLayer = engine::LayerMask::GetMask("Draggable", "Interactable");

    engine::SpriteRenderer* floor = Picture("Floor", "spr-zt-floor", {0, 0, 0}, kFloorOrder);
    floor->transform()->SetLocalScale({10, 10, 1});
    Picture("Table", "spr-zt-table", {-6, 0.2f, 0}, kFurnitureOrder);
    Picture("TowelRack", "spr-zt-towel-rack", {-2.2f, 3.1f, 0}, kFurnitureOrder);
    Picture("Shelf", "spr-zt-shelf", {5.8f, 2.1f, 0}, kFurnitureOrder);
    Picture("Drawer", "spr-zt-drawer", {5.5f, -2.2f, 0}, kFurnitureOrder);
    Picture("ToyBox", "spr-zt-toybox", {-5.5f, -2.4f, 0}, kFurnitureOrder);
    Picture("Basket", "spr-zt-basket", {2.6f, -2.3f, 0}, kFurnitureOrder);

    HPlaceHolder* platePlace = Place("PlatePlace", "spr-zt-place-plate", {-6, 0.9f, 0});
    HPlaceHolder* cupPlace = Place("CupPlace", "spr-zt-place-cup", {-6, 1.45f, 0});
    HPlaceHolder* bookPlaceA = Place("BookPlaceA", "spr-zt-place-book", {5.3f, 2.75f, 0});
    HPlaceHolder* bookPlaceB = Place("BookPlaceB", "spr-zt-place-book", {6.3f, 2.75f, 0});
    HPlaceHolder* sockPlace = Place("SockInDrawer", "spr-zt-place-sock", {5.5f, -2.2f, 0}, false);
    HPlaceHolder* toyPlace = Place("ToyInBox", "spr-zt-place-toy", {-5.5f, -2.4f, 0}, false);
    HPlaceHolder* ballPlace = Place("BallPlace", "spr-zt-place-ball", {2.6f, -2.3f, 0});
    HPlaceHolder* towelPlaceLow = Place("TowelPlaceLow", "spr-zt-place-towel", {-2.2f, 2.6f, 0});
    HPlaceHolder* towelPlaceHigh = Place("TowelPlaceHigh", "spr-zt-place-towel", {-2.2f, 3.3f, 0});
    HPlaceHolder* lampPlace = Place("LampPlace", "spr-zt-place-lamp", {2.6f, 3.4f, 0});

    auto* bookSlotA = engine::GameObject::Create("BookSlotA")->AddComponent<HSlotItemSort>();
    bookSlotA->transform()->SetPosition(bookPlaceA->transform()->position());
    auto* bookSlotB = engine::GameObject::Create("BookSlotB")->AddComponent<HSlotItemSort>();
    bookSlotB->transform()->SetPosition(bookPlaceB->transform()->position());
    auto* drawerSlot = engine::GameObject::Create("DrawerSlot")->AddComponent<HSlotItemSort>();
    drawerSlot->transform()->SetPosition(sockPlace->transform()->position());
    auto* towelLow = engine::GameObject::Create("TowelStackLow")->AddComponent<HSlotItemStack>();
    towelLow->transform()->SetPosition(towelPlaceLow->transform()->position());
    auto* towelHigh = engine::GameObject::Create("TowelStackHigh")->AddComponent<HSlotItemStack>();
    towelHigh->transform()->SetPosition(towelPlaceHigh->transform()->position());
    engine::BoxCollider2D* basketArea = Area("BasketArea", {2.6f, -2.3f, 0}, {1.8f, 1.2f});
    engine::BoxCollider2D* rackArea = Area("RackArea", {-2.2f, 3.1f, 0}, {1.6f, 2});

    // Out in the room from the start.
    auto* lamp = Item<HRoomItemBase>("Lamp", "spr-zt-lamp", {-1.2f, 0.4f, 0}, 1, ItemSize::Medium, {lampPlace});
    std::vector<HRoomItemWithSlot*> books{
        Item<HRoomItemWithSlot>("BookA", "spr-zt-book-a", {0.9f, 0.3f, 0}, 2, ItemSize::Small, {bookPlaceA, bookPlaceB}),
        Item<HRoomItemWithSlot>("BookB", "spr-zt-book-b", {2.1f, 1.3f, 0}, 3, ItemSize::Small, {bookPlaceA, bookPlaceB})};
    for (HRoomItemWithSlot* book : books) book->slots = {bookSlotA, bookSlotB};

    // In the box.
    auto* plate = BoxedItem<HRoomItemBase>("Plate", "spr-zt-plate", 4, ItemSize::Medium, {platePlace});
    auto* cup = BoxedItem<HRoomItemBase>("Cup", "spr-zt-cup", 5, ItemSize::Small, {cupPlace});
    cup->firstCorrectItem = plate;
    auto* sock = BoxedItem<HRoomItemWithSlot>("Sock", "spr-zt-sock", 6, ItemSize::Small, {sockPlace});
    sock->slots = {drawerSlot};
    sock->snapType = SnapType::SnapDeactive;
    auto* toy = BoxedItem<HRoomItemDeactive>("Toy", "spr-zt-toy", 7, ItemSize::Small, {toyPlace});
    toy->isDeactiveImmediately = true;
    auto* ball = BoxedItem<HRoomItemInRange>("Ball", "spr-zt-ball", 8, ItemSize::Small, {ballPlace});
    ball->validRange = basketArea;
    std::vector<HRoomItemStack*> towels{
        BoxedItem<HRoomItemStack>("TowelA", "spr-zt-towel-a", 9, ItemSize::Medium, {towelPlaceLow, towelPlaceHigh}),
        BoxedItem<HRoomItemStack>("TowelB", "spr-zt-towel-b", 10, ItemSize::Medium, {towelPlaceLow, towelPlaceHigh})};
    for (HRoomItemStack* towel : towels) {
        towel->validRange = rackArea;
        towel->stacks = {towelLow, towelHigh};
    }

    HSpineBox* box = Box(cam);
    ItemConfig first;
    first.items = {plate, sock, toy, ball};
    ItemConfig second;
    second.items = {cup, towels[0], towels[1]};
    box->itemConfigs = {first, second};

    engine::GameObject* marker = Picture("CompassMarker", "spr-zt-compass", {0, 0, 0}, 400)->gameObject();
    auto* compass = marker->AddComponent<HCompassController>();
    compass->config = {{ItemSize::Small}, {ItemSize::Medium, 1.4f, 0.9f}, {ItemSize::Big, 1.6f, 1}};
    compass->activeSfx = Clip("sfx-CompassActive");
    marker->SetActive(false);

    engine::GameObject* effect = engine::GameObject::Create("LandingEffect");
    auto* particles = effect->AddComponent<engine::ParticleSystem>();
    particles->main().loop = false;
    particles->main().duration = 0.3f;
    particles->main().startLifetime = 0.4f;
    particles->main().playOnAwake = false;
    auto* landing = effect->AddComponent<HPlayParticleEffect>();

    auto* room = engine::GameObject::Create("LevelZarimTest")->AddComponent<ZarimLevelBase>();
    room->timeLimitTemp = kZarimTestSeconds;
    HLevelConfig& config = room->levelConfig;
    config.items = {lamp, books[0], books[1], plate, cup, sock, toy, ball, towels[0], towels[1]};
    config.boxes = {box};
    config.cam = cam;
    config.effectPlay = landing;
    config.compass = compass;
    config.endPosCamOutro = {0, 0};
    config.outLineMaterial = engine::Material::Instantiate(engine::Material(engine::Material::kOutlineShader, "ZarimOutline"));
}

}  // namespace game::content
