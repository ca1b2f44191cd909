/*
 * Makes an object with an orthographic camera on it and leaves depth and active state to the
 * caller, which the menu uses to start with its camera off.
 */
#include "content/scenes/SceneCamera.h"

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"

namespace game::content {

engine::Camera* BuildSceneCamera(const std::string& name, engine::Color background, bool main) {
    engine::GameObject* go = engine::GameObject::Create(name);
    if (main) go->tag = "MainCamera";
    go->transform()->SetPosition({0, 0, -10});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 9.6f;
    camera->backgroundColor = background;
    return camera;
}

}  // namespace game::content
