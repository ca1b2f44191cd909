#pragma once
// The pieces every Kestrum room is built from: the camera rig (pivot, perspective camera,
// scaler, rotation and zoom), the drag controller with its holders, placeholder 3D blocks with a
// label that faces the camera, slots with their marker, items, the item box, the Compass marker
// and its first-use dim, and the placement effect. World units; y is up, the floor at y = 0.

#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "frameworks/kestrum/BookWallLevels.h"
#include "frameworks/kestrum/BoxItem.h"
#include "frameworks/kestrum/CompassController.h"
#include "frameworks/kestrum/DragController.h"
#include "frameworks/kestrum/DraggableSlot.h"
#include "frameworks/kestrum/IsometricCameraRotation.h"
#include "frameworks/kestrum/IsometricCameraZoom.h"
#include "frameworks/kestrum/ItemKinds.h"
#include "frameworks/kestrum/KestrumLevelBase.h"
#include "frameworks/kestrum/SoundData.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace game::content::kestrumkit {

/// The camera's distance from the pivot and the plane, in front of the camera, where loose and
/// held items float: near the room, so that a drop ray from any point the finger can reach
/// meets the slots.
inline constexpr float kCameraDistance = 15;
inline constexpr float kItemPlaneDepth = 12.5f;

struct Rig {
    engine::Transform* room = nullptr;
    engine::Transform* pivot = nullptr;
    engine::Camera* camera = nullptr;
    kestrum::DragController* drag = nullptr;
    kestrum::IsometricCameraRotation* rotation = nullptr;
    kestrum::IsometricCameraZoom* zoom = nullptr;
    /// Where popped items land, in the camera's space.
    engine::Transform* itemHolder = nullptr;
    engine::Transform* slots = nullptr;
};

struct RigDef {
    engine::Color background;
    float startYaw = 45;
    float leftLimit = 105;
    float rightLimit = -15;
    /// Degrees the camera looks down.
    float pitch = 38;
    /// Vertical field of view, degrees.
    float fieldOfView = 62;
};

/// The room root, the camera rig on a pivot at `pivotAt`, the holders and the drag controller.
Rig BuildRig(const RigDef& def, engine::Vector3 pivotAt);

/// A coloured box of `size` at `at` (in the parent's space) labelled with the art of `labelKey`
/// ("" for none); with `layer` other than "" it also carries a box collider on that layer.
engine::GameObject* Block(const std::string& name, engine::Transform* parent, engine::Vector3 at, engine::Vector3 size,
                          engine::Color colour, const std::string& labelKey = "", const char* layer = "");
/// The room's shell, 5 x 5 units about the origin: the floor and the two far walls (at x = 2.5
/// and z = 2.5, "Wall" for drop rays). It is drawn before everything else in the room, since the
/// renderer sorts whole boxes by their middles and the floor's lies nearer than the furniture
/// standing on it.
void BuildShell(const Rig& rig, engine::Color floor, engine::Color rightWall, engine::Color leftWall);
/// A label sprite above the object's middle, always turned to the camera.
void Label(engine::Transform* parent, const std::string& labelKey, float height);

/// A slot under the rig's slot parent: its collider on the slot layer, a pale marker while empty.
kestrum::DraggableSlot* Slot(const Rig& rig, const std::string& name, engine::Vector3 at, engine::Vector3 size, engine::Color colour,
                    const std::string& labelKey, engine::Transform* parent = nullptr);

struct ItemDef {
    std::string name;
    int32_t id = 0;
    ItemSize size = ItemSize::Small;
    engine::Vector3 extent{0.6f, 0.6f, 0.6f};
    engine::Color colour;
    std::string labelKey;
};

/// An item of kind T with its collider, outline, sounds and target slots; the box takes it in.
template <typename T>
T* Item(const Rig& rig, const ItemDef& def, std::vector<kestrum::DraggableSlot*> targets);
/// Gives the lamp its light (off until the first tap) and its switch sound.
void Light(kestrum::LightItem& lamp);
/// The wall item turns into a wall once it has dropped into its slot.
void BecomesWallWhenPlaced(kestrum::WallItem& item);
/// The box on the floor at `at`, with its landing rectangle in the item holder's space.
kestrum::BoxItem* Box(const Rig& rig, engine::Vector3 at);
/// Adds the item to the box's list of its size.
void PutInBox(kestrum::BoxItem& box, kestrum::DraggableItem& item);

/// The Compass marker under the room and the dim shown on the first Compass ever.
void BuildCompass(const Rig& rig, kestrum::KestrumLevelBase& level);
/// The effect manager with the placement effect's template.
void BuildEffects();
/// The level's rig, box, marker, sky and sounds.
void WireLevel(kestrum::KestrumLevelBase& level, const Rig& rig, kestrum::BoxItem* box);

/// The closed book wall at `at` (its middle, in the room's space) facing the camera side of the
/// room along -z, `size` wide and high: a tappable, outlined front whose animator slides its two
/// doors apart, and the open bookcase behind it; returns the bookcase, where the room puts its
/// shelves' slots. `wall` gets its parts; `onTap` is bound to the front's tap.
engine::Transform* BuildBookWall(const Rig& rig, kestrum::BookWall& wall, engine::Vector3 at, engine::Vector2 size, engine::Action<> onTap);

/// A SoundData of one of the rooms' clips.
[[nodiscard]] kestrum::SoundData Sound(const char* key);

}  // namespace game::content::kestrumkit
