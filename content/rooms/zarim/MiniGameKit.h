#pragma once
// Building blocks of the rooms that begin with a mini-game: the pieces a finger throws or
// taps, the bin with its opening, and the boxes that stay out of the room until their phase.

#include <string>

#include "content/rooms/zarim/ZarimRoomKit.h"
#include "engine/object/Transform.h"
#include "levels/minigames/TrashPieces.h"

namespace game::content::zarim {

/// A piece of type T drawing `art` at `at`, its collider the picture's size, on `layer`, taking
/// the pointer.
template <typename T>
T* Piece(const std::string& name, const std::string& art, engine::Vector3 at, int order, const char* layer) {
    engine::SpriteRenderer* renderer = Picture(name, art, at, order);
    engine::GameObject* go = renderer->gameObject();
    go->layer = engine::LayerMask::NameToLayer(layer);
    auto* collider = go->AddComponent<engine::BoxCollider2D>();
    const engine::Bounds bounds = renderer->sprite->bounds();
    collider->size = {bounds.size().x, bounds.size().y};
    T* piece = go->AddComponent<T>();
    piece->BindPointerRelay();
    return piece;
}

/// An empty object at `at` under `parent` (world position), for points and hidden groups.
engine::Transform* Point(const std::string& name, engine::Vector3 at, engine::Transform* parent = nullptr);

/// A bin: its picture on a stand at `at` (the picture is the stand's child at local 0), the
/// opening a trigger area across its top.
struct Bin {
    engine::Transform* body;
    engine::BoxCollider2D* opening;
    /// Above the opening, and inside the bin.
    engine::Transform* above;
    engine::Transform* inside;
};
Bin MakeBin(const std::string& art, engine::Vector3 at, engine::Vector2 openingSize, float openingHeight);

/// Trash of type T (HTrash508, HTrash533) thrown into `bin`.
template <typename T>
T* Trash(const std::string& name, const std::string& art, engine::Vector3 at, const Bin& bin) {
    T* trash = Piece<T>(name, art, at, T::kFirstLayer, "Draggable");
    trash->InitCollAndSprite();
    trash->sizeBin = bin.opening;
    trash->placeHolder = bin.inside;
    trash->targetToStartThrow = bin.above;
    trash->rotateToThrow = 15;
    trash->pickSfx = Clip("sfx-zt-pick");
    trash->placeSfx = Clip("sfx-zt-place");
    return trash;
}

/// Keeps a box and its items out of the room until its phase shows it: the box hidden, its
/// items blocked and shrunk to nothing (the push grows them back).
void HoldBack(HOpenBoxBase* box);

}  // namespace game::content::zarim
