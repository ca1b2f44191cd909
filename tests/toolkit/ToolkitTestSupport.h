#pragma once
// Builders shared by the toolkit's component tests.

#include <string>
#include <utility>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectWorld.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"

namespace game::testing {

/// Adds a T to `go` with its fields set by `configure` before its Awake and OnEnable run.
template <typename T, typename F>
T* AddConfigured(engine::GameObject* go, F&& configure) {
    T* component = nullptr;
    {
        engine::BuildScope build;
        component = go->AddComponent<T>();
        std::forward<F>(configure)(*component);
    }
    return component;
}

/// The main camera: orthographic, half-height `size` world units, looking down +z from z = -10.
inline engine::Camera* MakeMainCamera2D(float size = 5, engine::Vector3 position = {0, 0, -10}) {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform()->SetPosition(position);
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = size;
    return camera;
}

/// The screen point of a world point, through the main camera.
inline engine::Vector2 ScreenOf(engine::Vector3 world) {
    return engine::Vector2(engine::Camera::main()->WorldToScreenPoint(world));
}

}  // namespace game::testing
