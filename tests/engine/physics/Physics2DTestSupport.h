/*
 * Creates a named object, places it on a layer and gives it a sized collider; the dynamic variant
 * builds on that and adds a Rigidbody2D, always on layer 0. One returns the object, the other the
 * body.
 */
#pragma once
// Small builders for 2D physics tests.

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/2d/BoxCollider2D.h"
#include "engine/physics/2d/CircleCollider2D.h"
#include "engine/physics/2d/Rigidbody2D.h"

namespace engine::test {

inline GameObject* MakeBox2D(const char* name, Vector3 position, Vector2 size = {1, 1}, int layer = 0) {
    auto* go = GameObject::Create(name);
    go->layer = layer;
    go->transform()->SetPosition(position);
    go->AddComponent<BoxCollider2D>()->size = size;
    return go;
}

inline Rigidbody2D* MakeDynamicBox2D(const char* name, Vector3 position, Vector2 size = {1, 1}) {
    GameObject* go = MakeBox2D(name, position, size);
    return go->AddComponent<Rigidbody2D>();
}

}  // namespace engine::test
