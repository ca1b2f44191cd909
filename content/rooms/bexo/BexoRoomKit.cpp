/*
 * Builds the pieces that the Bexo scenes are put together from and wires the components of a piece
 * to one another. Objects and boxes come about in stages: NewObject or NewBox makes the game
 * object with its renderer, the header's templates add the concrete item or box type, and
 * DressObject or DressBox then fills the fields of the base class. DressObject looks up components
 * that NewObject added, so that order must hold. Nothing is kept between calls; the caller links
 * the returned pointers into its room.
 */
#include "content/rooms/bexo/BexoRoomKit.h"

#include "content/rooms/RoomPictures.h"
#include "content/scenes/SceneCamera.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/2d/BoxCollider2D.h"
#include "engine/physics/2d/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "frameworks/bexo/BexoCamera.h"
#include "frameworks/bexo/BexoRoomLockObjectInScreen.h"

namespace game::content::bexo_rooms {

// The fitter and the mover sit on the camera's own object and share that camera. The scenes read
// it back through the returned mover's _cam to bound the dragging of their objects, so it must be
// set here.
BexoRoomMoveCam* CameraRig(float x, engine::Rect viewZone, engine::Color background) {
    engine::Camera* camera = BuildSceneCamera("Main Camera", background, true);
    camera->transform()->SetPosition({x, 0, -10});
    auto* fit = camera->gameObject()->AddComponent<BexoCamera>();
    fit->cam = camera;
    auto* mover = camera->gameObject()->AddComponent<BexoRoomMoveCam>();
    mover->_cam = camera;
    mover->_viewZone = viewZone;
    mover->onlyMoveAxis = MoveAxis::XAxis;
    return mover;
}

// The mark's picture and the holder are one object, so hiding or moving one does the same to the
// other. Pass `ready` as false for a place that has to wait for another holder, and list it in
// that holder's activeRoomHolders.
RoomHolder* Holder(const std::string& name, const std::string& art, engine::Vector3 at, int32_t itemLayer, bool ready,
                   engine::Transform* parent) {
    engine::SpriteRenderer* mark = Picture(name, art, at, kMarkOrder, parent);
    auto* holder = mark->gameObject()->AddComponent<RoomHolder>();
    holder->itemLayer = itemLayer;
    holder->isReady = ready;
    return holder;
}

namespace detail {

// The collider is measured on the sprite itself, not on the shrunken object, so it fits at full
// scale. A sprite of 2 by 1 units gives a box of 2 by 1, or a disc of radius 1, since a disc goes
// by the width alone.
engine::GameObject* NewObject(const ObjectDef& def, const Waiting& waiting) {
    engine::SpriteRenderer* renderer = Picture(def.name, def.art, waiting.boxAt, kWaitingOrder, waiting.parent);
    engine::GameObject* go = renderer->gameObject();
    go->layer = engine::LayerMask::NameToLayer("Draggable");
    const engine::Vector3 size = renderer->sprite->bounds().size();
    if (def.disc) {
        go->AddComponent<engine::CircleCollider2D>()->radius = size.x / 2;
    } else {
        go->AddComponent<engine::BoxCollider2D>()->size = {size.x, size.y};
    }
    // Small inside the box until it is pushed out.
    go->transform()->SetLocalScale({0.3f, 0.3f, 0.3f});
    return go;
}

// Expects an item on an object from NewObject, whose sprite renderer and collider it looks up. The
// pointer relay is bound last, when the fields set here are filled.
void DressObject(BexoRoomItemBase& item, const ObjectDef& def, engine::Camera* camera) {
    engine::GameObject* go = item.gameObject();
    item.spr = go->GetComponent<engine::SpriteRenderer>();
    item.col2D = go->GetComponent<engine::Collider2D>();
    item.itemData = {def.id, def.size};
    for (RoomHolder* holder : def.holders) item.targetHolders.emplace_back(holder);
    engine::GameObject* check = engine::GameObject::Create("PosCheck", go->transform());
    check->transform()->SetLocalPosition(def.checkPoint);
    item.posCheck = check->transform();
    item.pickSfx = Clip("sfx-bexo-pick");
    item.placeSfx = Clip("sfx-bexo-place");
    auto* lock = go->AddComponent<BexoRoomLockObjectInScreen>();
    lock->mainCam = camera;
    lock->spr = item.spr;
    lock->isClampLeft = true;
    lock->isClampRight = true;
    lock->isClampTop = true;
    item.lockObject = lock;
    item.BindPointerRelay();
}

// The mesh renderer is added here, before DressBox adds the skeleton animation that draws through
// it. Its order, 10, covers the waiting objects at 9.
engine::GameObject* NewBox(const std::string& name, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->layer = engine::LayerMask::NameToLayer("Interactable");
    go->transform()->SetPosition(at);
    go->AddComponent<engine::MeshRenderer>()->sortingOrder = kBoxOrder;
    return go;
}

// Positions are local to the box: the collider reaches from -1.1 to 1.1 in x and from -0.75 to
// 0.95 in y around its origin. The label is a child one order above the box, so it moves with the
// box and stays in front of it.
void DressBox(BexoRoomSpineBox& box, const std::string& skeleton, const std::string& label, BexoRoomMoveCam* cam,
              float startLocalY) {
    engine::GameObject* go = box.gameObject();
    auto* animation = go->AddComponent<engine::SkeletonAnimation>();
    animation->skeletonDataAsset = engine::AssetCatalog::Current().Get<engine::SkeletonDataAsset>(skeleton);
    auto* collider = go->AddComponent<engine::BoxCollider2D>();
    collider->size = {2.2f, 1.7f};
    collider->offset = {0, 0.1f};
    const engine::Vector3 at = go->transform()->position();
    Picture("BoxLabel", label, at, kBoxOrder + 1, go->transform());
    engine::GameObject* start = engine::GameObject::Create("StartTf", go->transform());
    start->transform()->SetLocalPosition({0, startLocalY, 0});
    box.skeBoxAnim = animation;
    box.coll2d = collider;
    box.cam = cam;
    box.startTf = start->transform();
    box.pushItemSfx = Clip("sfx-bexo-box-tap");
    box.appearSfx = Clip("sfx-bexo-box-appear");
    box.disAppearSfx = Clip("sfx-bexo-box-leave");
    box.animSetUp = "box-setup";
    box.animOpen = "box-open";
    box.animClick = "box-click";
    box.animEnd = "box-end";
    box.BindPointerRelay();
}

}  // namespace detail

BexoRoomCompass* Marker() {
    engine::GameObject* marker = Picture("CompassMarker", "spr-bx-compass", {0, 0, 0}, kMarkerOrder)->gameObject();
    auto* compass = marker->AddComponent<BexoRoomCompass>();
    compass->config = {{ItemSize::Small}, {ItemSize::Medium, 0.85f, 1.35f}, {ItemSize::Big, 1, 1.5f}};
    compass->activeSfx = Clip("sfx-CompassActive");
    marker->SetActive(false);
    return compass;
}

// Emission lasts 0.3 s and a particle lives 0.5 s, so a burst is over about 0.8 s after it is
// played. `count` caps the particles alive at once; it is not the number emitted.
BexoRoomParticle* Effect(const std::string& name, engine::Color color, int32_t count) {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* particles = go->AddComponent<engine::ParticleSystem>();
    particles->main().loop = false;
    particles->main().duration = 0.3f;
    particles->main().startLifetime = 0.5f;
    particles->main().playOnAwake = false;
    particles->main().startColor = color;
    particles->main().maxParticles = count;
    auto* effect = go->AddComponent<BexoRoomParticle>();
    effect->effect = particles;
    return effect;
}

}  // namespace game::content::bexo_rooms
