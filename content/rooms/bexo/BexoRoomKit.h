#pragma once
// The pieces both Bexo rooms are built from: the camera rig, holders with their marks, objects
// waiting in a box, skeletal boxes, the Compass marker and effects, and the sorting orders they
// share.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "frameworks/bexo/BexoRoomCompass.h"
#include "frameworks/bexo/BexoRoomItemBase.h"
#include "frameworks/bexo/BexoRoomMoveCam.h"
#include "frameworks/bexo/BexoRoomParticle.h"
#include "frameworks/bexo/BexoRoomSpineBox.h"
#include "frameworks/bexo/RoomHolder.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game::content::bexo_rooms {

// Sorting orders: backdrop, furniture, the holders' marks, placed objects (their holders'
// itemLayer, 0 to kHolderMax), the objects waiting in a box behind it, and above everything the
// marker. Lifted and pushed objects go above kHolderMax.
inline constexpr int kBackdropOrder = -100;
inline constexpr int kFurnitureOrder = -50;
inline constexpr int kMarkOrder = -28;
inline constexpr int kHolderMax = 20;
inline constexpr int kBoxOrder = 10;
inline constexpr int kWaitingOrder = kBoxOrder - 1;
inline constexpr int kMarkerOrder = 1000;

/// An action that calls `method` on `target` while it lives, for authored bindings.
template <typename T>
engine::Action<> Call(T* target, void (T::*method)()) {
    return [ref = engine::Ref<T>(target), method] {
        if (ref) (ref.get()->*method)();
    };
}

/// The main camera at (x, 0, -10), fitted to narrow screens, with the mover panning along x
/// inside `viewZone`.
BexoRoomMoveCam* CameraRig(float x, engine::Rect viewZone, engine::Color background);

/// A holder at `at` with its mark (the art `art`) at the marks' order.
RoomHolder* Holder(const std::string& name, const std::string& art, engine::Vector3 at, int32_t itemLayer, bool ready = true,
                   engine::Transform* parent = nullptr);

struct ObjectDef {
    std::string name;
    std::string art;
    int32_t id = 0;
    ItemSize size = ItemSize::Small;
    std::vector<RoomHolder*> holders;
    /// Drawn as a disc (the second group of a room) rather than a rectangle.
    bool disc = false;
    /// Where posCheck sits on the object (local units).
    engine::Vector3 checkPoint{0, 0, 0};
};

/// Where an object waits and which camera bounds its drag.
struct Waiting {
    engine::Vector3 boxAt;
    engine::Camera* camera = nullptr;
    engine::Transform* parent = nullptr;
};

/// An object waiting in a box: small, behind the box, on "Draggable", with its collider, screen
/// range, check point, sounds and pointer relay.
template <typename T>
T* Object(const ObjectDef& def, const Waiting& waiting);

/// A skeletal box at `at` on "Interactable", labelled, with its child "StartTf" at local y
/// `startLocalY` and the four animations of the Bexo box skeletons.
template <typename T>
T* Box(const std::string& name, const std::string& skeleton, const std::string& label, engine::Vector3 at, BexoRoomMoveCam* cam,
       float startLocalY);

/// The Compass marker, hidden, with a scale for every size.
BexoRoomCompass* Marker();
/// A one-shot burst of `color` that waits to be played.
BexoRoomParticle* Effect(const std::string& name, engine::Color color, int32_t count);

namespace detail {
void DressObject(BexoRoomItemBase& item, const ObjectDef& def, engine::Camera* camera);
void DressBox(BexoRoomSpineBox& box, const std::string& skeleton, const std::string& label, BexoRoomMoveCam* cam,
              float startLocalY);
engine::GameObject* NewObject(const ObjectDef& def, const Waiting& waiting);
engine::GameObject* NewBox(const std::string& name, engine::Vector3 at);
}  // namespace detail

template <typename T>
T* Object(const ObjectDef& def, const Waiting& waiting) {
    T* item = detail::NewObject(def, waiting)->AddComponent<T>();
    detail::DressObject(*item, def, waiting.camera);
    return item;
}

template <typename T>
T* Box(const std::string& name, const std::string& skeleton, const std::string& label, engine::Vector3 at, BexoRoomMoveCam* cam,
       float startLocalY) {
    T* box = detail::NewBox(name, at)->AddComponent<T>();
    detail::DressBox(*box, skeleton, label, cam, startLocalY);
    return box;
}

}  // namespace game::content::bexo_rooms
