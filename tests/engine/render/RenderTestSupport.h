#pragma once
// Scene pieces the render tests share: an orthographic main camera that maps world units to
// 192 screen pixels (size 5 on the 1920-pixel-high test screen), and flat sprites.

#include <memory>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RuntimeAssets.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::test {

/// Screen pixel of a world point for MainCamera2D on the 1080 x 1920 screen.
inline Vector2 WorldToTestScreen(float x, float y) {
    return {540.0f + 192.0f * x, 960.0f + 192.0f * y};
}

inline Camera* MainCamera2D() {
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform()->SetPosition({0, 0, -10});
    auto* camera = go->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5;
    camera->backgroundColor = Color::black();
    return camera;
}

/// A one-colour sprite of w x h pixels, 100 pixels per unit, centred pivot.
inline Sprite* SolidSprite(Color32 color, int w = 100, int h = 100) {
    auto texture = std::make_unique<Texture2D>(RgbaImage(w, h, color));
    return RuntimeAssets::Current().Adopt(std::make_unique<Sprite>(
        std::move(texture), Rect{0, 0, static_cast<float>(w), static_cast<float>(h)},
        Vector2{0.5f, 0.5f}));
}

inline SpriteRenderer* AddSpriteObject(const char* name, Sprite* sprite, Vector3 position,
                                       int order = 0, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(position);
    auto* renderer = go->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = order;
    return renderer;
}

}  // namespace engine::test
