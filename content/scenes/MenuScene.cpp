#include "content/scenes/MenuScene.h"

#include "content/scenes/UiBuild.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/menu/MenuManager.h"

namespace game::content {

void BuildMenuScene() {
    // Inactive until the home room opens it over itself.
    engine::GameObject* cameraObject = engine::GameObject::Create("MenuCamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 9.6f;
    camera->backgroundColor = engine::Color(0.7f, 0.85f, 0.95f);
    cameraObject->SetActive(false);

    engine::Canvas* canvas = ScreenCanvas("MenuCanvas", 5);
    TextNode("Title", canvas->transform(), {.anchor = {0.5f, 0.93f}, .size = {900, 160}}, "ROOMSORT", 120);

    auto* menu = engine::GameObject::Create("MenuManager")->AddComponent<MenuManager>();
    menu->menuCanvas = canvas;
    menu->camera = camera;
}

}  // namespace game::content
