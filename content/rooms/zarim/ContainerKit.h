#pragma once
// Building blocks of the rooms with tap-toggled furniture: a piece that takes taps, with one
// picture for each state.

#include <string>

#include "content/rooms/RoomPictures.h"
#include "content/rooms/zarim/ZarimRoomKit.h"
#include "engine/physics/2d/BoxCollider2D.h"

namespace game::content::zarim {

/// The furniture T at `at` on the "Interactable" layer, so that no pan starts on it, with its
/// shut picture shown and its open one hidden (`order` and one above), taking pointer events
/// when it can.
template <typename T>
T* Furniture(const std::string& name, engine::Vector3 at, const std::string& openArt, const std::string& shutArt,
             int order = kFurnitureOrder) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->layer = engine::LayerMask::NameToLayer("Interactable");
    go->transform()->SetPosition(at);
    auto* piece = go->AddComponent<T>();
    engine::GameObject* shut = Picture(name + "Shut", shutArt, at, order, go->transform())->gameObject();
    engine::GameObject* open = Picture(name + "Open", openArt, at, order + 1, go->transform())->gameObject();
    open->SetActive(false);
    if constexpr (requires { piece->openObject; }) {
        piece->openObject = open;
        piece->closeObject = shut;
    } else {
        piece->openObj = open;
        piece->closeObj = shut;
    }
    if constexpr (requires { piece->BindPointerRelay(); }) piece->BindPointerRelay();
    return piece;
}

/// A tap area the size of `art` on `piece`'s object.
template <typename T>
engine::BoxCollider2D* TapArea(T* piece, const std::string& art) {
    auto* area = piece->gameObject()->template AddComponent<engine::BoxCollider2D>();
    const engine::Bounds bounds = Art(art)->bounds();
    area->size = {bounds.size().x, bounds.size().y};
    return area;
}

}  // namespace game::content::zarim
