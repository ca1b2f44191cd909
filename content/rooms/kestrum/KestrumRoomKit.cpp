/*
 * Assembles a Kestrum room from code. BuildRig comes first, and the Rig it returns carries the
 * room root, camera, holders and controllers that the other builders attach to. Slots are made
 * before the items that target them, items are then sorted into the box by size, and WireLevel
 * hands the finished parts to the level. Layers tie the pieces together: each builder puts its
 * colliders on the layers that the rig's ray masks name. Sounds, animators and the sky come from
 * the current asset catalog, which must already hold them.
 */
#include "content/rooms/kestrum/KestrumRoomKit.h"

#include <utility>

#include "content/art/PlaceholderArt.h"
#include "content/rooms/kestrum/KestrumRoomAssets.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/3d/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/BoxMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraScaler.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "frameworks/kestrum/CameraHelpers.h"
#include "frameworks/kestrum/EffectManager.h"
#include "frameworks/kestrum/InteractaleItem.h"
#include "frameworks/kestrum/ItemKinds.h"

namespace game::content::kestrumkit {
namespace {

using engine::GameObject;
using engine::Vector3;

/// A holder in the camera's space, on the plane where items float.
engine::Transform* ItemPlane(const char* name, engine::Transform* camera) {
    GameObject* go = GameObject::Create(name, camera);
    // Being a child of the camera, the holder follows each turn of the view, and what hangs on it
    // keeps its place on screen.
    go->transform()->SetLocalPosition({0, 0, kItemPlaneDepth});
    return go->transform();
}

// An empty object that serves just as a position in the parent's space.
engine::Transform* Marker(const char* name, engine::Transform* parent, Vector3 at) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    return go->transform();
}

}  // namespace

Rig BuildRig(const RigDef& def, Vector3 pivotAt) {
    Rig rig;
    rig.room = GameObject::Create("Room")->transform();
    GameObject* pivot = GameObject::Create("CameraPivot");
    pivot->transform()->SetPosition(pivotAt);
    rig.pivot = pivot->transform();

    GameObject* eye = GameObject::Create("Main Camera", rig.pivot);
    eye->tag = "MainCamera";
    const engine::Quaternion look = engine::Quaternion::Euler(def.pitch, 0, 0);
    // The same rotation turns both the offset and the view, so the camera looks straight at the
    // pivot whatever the pitch. At 38 degrees the offset of 15 becomes about 9.2 up and 11.8 back.
    eye->transform()->SetLocalPosition(look * Vector3{0, 0, -kCameraDistance});
    eye->transform()->SetLocalRotation(look);
    rig.camera = eye->AddComponent<engine::Camera>();
    rig.camera->fieldOfView = def.fieldOfView;
    rig.camera->farClipPlane = 100;
    rig.camera->backgroundColor = def.background;
    auto* scaler = eye->AddComponent<engine::CameraScaler>();

    rig.rotation = pivot->AddComponent<kestrum::IsometricCameraRotation>();
    rig.rotation->_camera = rig.camera;
    // Yaw runs from the right limit up to the left one, so the left value is the larger. The
    // defaults allow 60 degrees to each side of the start: 45 + 60 = 105 and 45 - 60 = -15.
    rig.rotation->_startAngleY = def.startYaw;
    rig.rotation->_leftAngleLimit = def.leftLimit;
    rig.rotation->_rightAngleLimit = def.rightLimit;
    // Items are on Draggable; the box and the closed book wall are on Interactable. That is a
    // different layer from Interactive, which slots use, and the two names are easily confused.
    rig.rotation->_blockLayer = engine::LayerMask::GetMask("Draggable", "Interactable");
    rig.zoom = eye->AddComponent<kestrum::IsometricCameraZoom>();
    rig.zoom->_camera = rig.camera;
    rig.zoom->_cameraScaler = scaler;

    // The three holders share one placement, so an item keeps its place on screen as it passes
    // from the box's landing spot to the finger and back to floating.
    rig.itemHolder = ItemPlane("ItemHolder", eye->transform());
    engine::Transform* front = ItemPlane("FrontItemHolder", eye->transform());
    engine::Transform* back = ItemPlane("BackItemHolder", eye->transform());

    rig.drag = GameObject::Create("DragController")->AddComponent<kestrum::DragController>();
    rig.drag->_camera = rig.camera;
    rig.drag->_frontItemHolderTF = front;
    rig.drag->_backItemHolderTF = back;
    // Clear of the top bar and of the booster buttons.
    rig.drag->_dragLimitOffset = {90, 90, 300, 330};
    // These three masks must agree with the layers set in Item, Slot and BuildShell; a collider on
    // another layer is not met by the rays that use them.
    rig.drag->_draggableLayer = engine::LayerMask::GetMask("Draggable");
    rig.drag->_slotLayer = engine::LayerMask::GetMask("Interactive");
    rig.drag->_wallLayer = engine::LayerMask::GetMask("Wall");

    rig.slots = GameObject::Create("Slots", rig.room)->transform();
    return rig;
}

// `height` is measured from the parent's middle, not from its top, so callers add half of the
// parent's height themselves.
void Label(engine::Transform* parent, const std::string& labelKey, float height) {
    GameObject* go = GameObject::Create("Label", parent);
    go->transform()->SetLocalPosition({0, height, 0});
    go->AddComponent<engine::SpriteRenderer>()->sprite = Art(labelKey);
    go->AddComponent<kestrum::LookAtCamera>()->_mode = kestrum::LookAtCamera::Mode::CameraForward;
}

GameObject* Block(const std::string& name, engine::Transform* parent, Vector3 at, Vector3 size, engine::Color colour,
                  const std::string& labelKey, const char* layer) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    // Made here, so that a caller can set its sorting at once; the mesh draws through it.
    go->AddComponent<engine::MeshRenderer>();
    auto* mesh = go->AddComponent<engine::BoxMesh>();
    // The size goes to the mesh and not to the transform's scale, so children such as lids, doors
    // and labels keep their own dimensions and are placed in world units.
    mesh->size = size;
    mesh->color = colour;
    // `layer` must point to a string, since its first character is read; "" means a block for
    // show, without a collider, which physics rays pass through.
    if (*layer) {
        go->layer = engine::LayerMask::NameToLayer(layer);
        go->AddComponent<engine::BoxCollider>()->size = size;
    }
    // The label floats 0.22 above the top face: a box 0.8 high gets it at 0.4 + 0.22 = 0.62.
    if (!labelKey.empty()) Label(go->transform(), labelKey, size.y / 2 + 0.22f);
    return go;
}

// The floor is 0.1 thick with its middle at -0.05, which puts its top at y = 0. It is given no
// layer and so has no collider, unlike the walls.
void BuildShell(const Rig& rig, engine::Color floor, engine::Color rightWall, engine::Color leftWall) {
    // Walls behind the floor, the floor behind the rest.
    Block("Floor", rig.room, {0, -0.05f, 0}, {5, 0.1f, 5}, floor)->GetComponent<engine::MeshRenderer>()->sortingOrder = -10;
    // A middle at 2.55 and a thickness of 0.1 put the inner face at x = 2.5, flush with the
    // floor's edge; 3 high about 1.5 makes the wall stand on y = 0. The left wall does the same
    // along z.
    Block("WallRight", rig.room, {2.55f, 1.5f, 0}, {0.1f, 3, 5}, rightWall, "", "Wall")->GetComponent<engine::MeshRenderer>()->sortingOrder = -20;
    Block("WallLeft", rig.room, {0, 1.5f, 2.55f}, {5, 3, 0.1f}, leftWall, "", "Wall")->GetComponent<engine::MeshRenderer>()->sortingOrder = -20;
}

kestrum::DraggableSlot* Slot(const Rig& rig, const std::string& name, Vector3 at, Vector3 size, engine::Color colour,
                             const std::string& labelKey, engine::Transform* parent) {
    GameObject* go = GameObject::Create(name, parent ? parent : rig.slots);
    // This is a world position even when a parent is given, unlike Block's `at`, so a slot on a
    // shelf is still placed by world coordinates.
    go->transform()->SetPosition(at);
    go->layer = engine::LayerMask::NameToLayer("Interactive");
    auto* collider = go->AddComponent<engine::BoxCollider>();
    // The target is larger than its marker so that a near miss still counts: a slot 0.6 wide
    // catches drops over 0.78.
    collider->size = size * 1.3f;
    auto* slot = go->AddComponent<kestrum::DraggableSlot>();
    slot->_collider = collider;
    const engine::Color pale{colour.r, colour.g, colour.b, 0.45f};
    // The marker gets no layer and therefore no collider, which leaves the enlarged one above as
    // the slot's sole target. Its alpha is fixed at 0.45, whatever the caller's colour holds.
    slot->_hintGO = Block("Hint", go->transform(), Vector3::zero(), size, pale, labelKey);
    return slot;
}

template <typename T>
T* Item(const Rig& rig, const ItemDef& def, std::vector<kestrum::DraggableSlot*> targets) {
    // No position is set, so the item starts at the room's origin; PutInBox is what lists it with
    // the box.
    GameObject* go = GameObject::Create(def.name, rig.room);
    go->layer = engine::LayerMask::NameToLayer("Draggable");
    auto* mesh = go->AddComponent<engine::BoxMesh>();
    mesh->size = def.extent;
    mesh->color = def.colour;
    auto* collider = go->AddComponent<engine::BoxCollider>();
    collider->size = def.extent;
    auto* outline = go->AddComponent<engine::OutlineEffect>();
    outline->outlineWidth = 4;
    Label(go->transform(), def.labelKey, def.extent.y / 2 + 0.22f);

    T* item = go->AddComponent<T>();
    // The placeholder has no separate model child, so model and pivot are both the item itself,
    // and the label moves along with them.
    item->_modelTF = go->transform();
    item->_pivotTF = go->transform();
    item->_collider = collider;
    item->_meshRenderer = go->GetComponent<engine::MeshRenderer>();
    item->_outline = outline;
    // Slots are added in the caller's order. An empty list leaves the item without a target.
    for (kestrum::DraggableSlot* slot : targets) item->_targetSlots.emplace_back(slot);
    item->_upperOffset = 0.35f;
    item->_pickSoundData = Sound(kPickClip);
    item->_dropSoundData = Sound(kDropClip);
    // The size recorded here decides which of the box's lists PutInBox uses.
    item->_itemData = {def.id, def.size};
    return item;
}

// The template's body is in this source file, so other files can link just to the kinds
// instantiated here. A new kind of item needs its own line, or its callers fail to link.
template kestrum::NormalItem* Item<kestrum::NormalItem>(const Rig&, const ItemDef&, std::vector<kestrum::DraggableSlot*>);
template kestrum::WallItem* Item<kestrum::WallItem>(const Rig&, const ItemDef&, std::vector<kestrum::DraggableSlot*>);
template kestrum::SpecialItem* Item<kestrum::SpecialItem>(const Rig&, const ItemDef&, std::vector<kestrum::DraggableSlot*>);
template kestrum::LightItem* Item<kestrum::LightItem>(const Rig&, const ItemDef&, std::vector<kestrum::DraggableSlot*>);

void Light(kestrum::LightItem& lamp) {
    const engine::BoxMesh* mesh = lamp.GetComponent<engine::BoxMesh>();
    // Half of the mesh's height is its top; without a mesh 0.3 is used, half of the default extent
    // of 0.6. The light's middle then lies at 0.35 and, being 0.08 thick, it begins 0.01 above the
    // lamp.
    const float top = mesh ? mesh->size.y / 2 : 0.3f;
    GameObject* light = Block("Light", lamp.transform(), {0, top + 0.05f, 0}, {0.5f, 0.08f, 0.5f}, {1, 0.95f, 0.4f});
    light->SetActive(false);
    lamp._lightGO = light;
    lamp._toggleSoundData = Sound(kToggleClip);
}

// The cast holds because the handler is added to a WallItem's own event and expects that item as
// the argument. Call this once for an item, as a second call would add a second handler.
void BecomesWallWhenPlaced(kestrum::WallItem& item) {
    item.Dropped.Add([](kestrum::DraggableItem* dropped) { static_cast<kestrum::WallItem*>(dropped)->OnDroppedInPlace(); });
}

kestrum::BoxItem* Box(const Rig& rig, Vector3 at) {
    // `at` is the middle of a block 0.8 high, so a box standing on the floor needs y = 0.4.
    GameObject* go = Block("ItemBox", rig.room, at, {1.3f, 0.8f, 1.3f}, {0.62f, 0.42f, 0.22f}, "spr-ks-box", "Interactable");
    // The box's animator finds this child by the name "Lid", so the name must stay the same in
    // both places.
    Block("Lid", go->transform(), {0, 0.45f, 0}, {1.4f, 0.12f, 1.4f}, {0.45f, 0.28f, 0.12f});
    auto* box = go->AddComponent<kestrum::BoxItem>();
    box->_itemHolderTF = rig.itemHolder;
    // The two corners span a rectangle 5 wide and 1.5 high, below the middle of the view. They
    // hang on the item holder, so popped items land on the same part of the screen however the
    // camera is turned.
    box->_bottomLeftSpawnPoint = Marker("SpawnBottomLeft", rig.itemHolder, {-2.5f, -4.4f, 0});
    box->_topRightSpawnPoint = Marker("SpawnTopRight", rig.itemHolder, {2.5f, -2.9f, 0});
    box->_interactSoundData = Sound(kBoxClip);
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(engine::AssetCatalog::Current().Get<engine::AnimatorController>(kBoxAnimator));
    box->_animator = animator;
    return box;
}

void PutInBox(kestrum::BoxItem& box, kestrum::DraggableItem& item) {
    // Nothing checks for repeats, so an item put in twice is listed twice. A new ItemSize needs a
    // case here, or its items would be left out of the box.
    switch (item.ItemData().size) {
        case ItemSize::Big: box._bigItems.emplace_back(&item); break;
        case ItemSize::Medium: box._mediumItems.emplace_back(&item); break;
        case ItemSize::Small: box._smallItems.emplace_back(&item); break;
    }
}

void BuildCompass(const Rig& rig, kestrum::KestrumLevelBase& level) {
    GameObject* marker = GameObject::Create("CompassMarker", rig.room);
    auto* compass = marker->AddComponent<kestrum::CompassController>();
    // One row for each size that PutInBox knows; both numbers grow with the size.
    compass->_configs = {{ItemSize::Small, 1.0f, 0.7f}, {ItemSize::Medium, 1.2f, 0.8f}, {ItemSize::Big, 1.5f, 1.0f}};
    compass->_activeSoundData = Sound(kCompassClip);
    Block("Ring", marker->transform(), Vector3::zero(), {0.35f, 0.35f, 0.35f}, {1, 0.85f, 0.15f}, "spr-ks-compass");
    level._compassController = compass;

    // A dim between the room and the floating items, so the first Compass's marks stand out.
    GameObject* dim = Block("CompassDim", rig.camera->transform(), {0, 0, kItemPlaneDepth + 1.5f}, {40, 40, 0.01f},
                            {0, 0, 0, 0.55f});
    // The dim lies at depth 12.5 + 1.5 = 14, behind the floating items and one unit before the
    // pivot at 15. Its 40 units leave ample margin: a 62 degree field is about 16.8 high at that
    // depth.
    level._compassBackgroundGO = dim;
}

void BuildEffects() {
    auto* effects = GameObject::Create("Effects")->AddComponent<kestrum::EffectManager>();
    // The prefab holds a recipe: the sparkle object is built when the function is run, not while
    // the room is being set up.
    effects->_effectEmitterTemplate = engine::Prefab{"PlacementSparkle", [] {
                                                         GameObject* go = GameObject::Create("PlacementSparkle");
                                                         auto* particles = go->AddComponent<engine::ParticleSystem>();
                                                         // A single burst that waits to be started: emission
                                                         // lasts 0.3 and a particle lives 0.5, so the last
                                                         // one is gone after 0.8 seconds.
                                                         particles->main().loop = false;
                                                         particles->main().playOnAwake = false;
                                                         particles->main().duration = 0.3f;
                                                         particles->main().startLifetime = 0.5f;
                                                         go->AddComponent<kestrum::EffectEmitter>()->_particleSystem = particles;
                                                         // Particles draw nothing here: a bright speck marks the landing.
                                                         Block("Speck", go->transform(), Vector3::zero(), {0.25f, 0.25f, 0.25f},
                                                               {1, 1, 0.6f});
                                                         return go;
                                                     }};
}

// The level's Compass marker and dim are not set here; BuildCompass assigns those two fields, so a
// room calls both.
void WireLevel(kestrum::KestrumLevelBase& level, const Rig& rig, kestrum::BoxItem* box) {
    level._dragController = rig.drag;
    level._cameraRotationController = rig.rotation;
    level._cameraZoomController = rig.zoom;
    level._cameraPivotTF = rig.pivot;
    level._roomTF = rig.room;
    level._boxItem = box;
    level._finishSoundData = Sound(kFinishClip);
    level._correctSoundData = Sound(kCorrectClip);
    level._skyboxMaterial = engine::AssetCatalog::Current().Get<engine::Material>(kSkyMaterial);
    // This overwrites any earlier value, so a room that wants another limit sets it after the
    // call.
    level.timeLimitTemp = 300;
}

// To put slots on the shelves, pass the returned bookcase to Slot as the parent, but keep their
// positions in world space.
engine::Transform* BuildBookWall(const Rig& rig, kestrum::BookWall& wall, Vector3 at, engine::Vector2 size, engine::Action<> onTap) {
    const engine::Color wood{0.42f, 0.26f, 0.14f};
    GameObject* front = Block("FakeBookWall", rig.room, at, {size.x, size.y, 0.3f}, wood, "spr-ks-book-wall", "Interactable");
    // The doors meet at the middle: with a width of 4 they are centred at -1 and 1 and are 1.96
    // wide, leaving a gap of 0.04. At z = -0.2 they stand 0.01 clear of the front's face. The
    // animator looks them up by these names.
    for (const auto& [name, x] : {std::pair{"DoorLeft", -size.x / 4}, std::pair{"DoorRight", size.x / 4}})
        Block(name, front->transform(), {x, 0, -0.2f}, {size.x / 2 - 0.04f, size.y - 0.1f, 0.08f}, {0.55f, 0.35f, 0.2f});
    auto* tappable = front->AddComponent<kestrum::InteractaleItem>();
    tappable->Interacted.Add(std::move(onTap));
    auto* outline = front->AddComponent<engine::OutlineEffect>();
    outline->outlineColor = {1, 0.9f, 0.3f, 1};
    outline->outlineWidth = 6;
    auto* animator = front->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(engine::AssetCatalog::Current().Get<engine::AnimatorController>(kBookWallAnimator));

    // Set 0.05 back and 0.2 thick, the bookcase's back panel lies within the depth of the 0.3
    // front, so the closed wall covers it. It has no collider.
    GameObject* bookcase = Block("RealBookWall", rig.room, at + Vector3{0, 0, 0.05f}, {size.x, size.y, 0.2f}, wood, "spr-ks-bookcase");
    // One shelf for each half, 0.3 below that half's middle: a wall 2 high gets them at -0.8 and
    // 0.2.
    for (float y : {-size.y / 4, size.y / 4})
        Block("Shelf", bookcase->transform(), {0, y - 0.3f, -0.2f}, {size.x - 0.1f, 0.06f, 0.3f}, {0.3f, 0.18f, 0.1f});

    wall._fakeBookWallAnimator = animator;
    wall._fakeBookWallInteractaleItem = tappable;
    wall._fakeBookWallOutline = outline;
    wall._realBookWallTF = bookcase->transform();
    wall._slotParentTF = rig.slots;
    wall._openBookWallSoundData = Sound(kBookWallClip);
    return bookcase->transform();
}

// Sets the clip alone and leaves the other settings at their defaults. The key must be one that
// RegisterKestrumRoomAssets has registered.
kestrum::SoundData Sound(const char* key) {
    kestrum::SoundData sound;
    sound.Clip = engine::AssetCatalog::Current().Get<engine::AudioClip>(key);
    return sound;
}

}  // namespace game::content::kestrumkit
