#include "content/scenes/MenuScene.h"
#include "content/scenes/SceneCamera.h"

#include "content/scenes/UiBuild.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/menu/MenuManager.h"

namespace game::content {

void BuildMenuScene() {
    // Inactive until the home room opens it over itself; it then draws after the room's camera.
    engine::Camera* camera = BuildSceneCamera("MenuCamera", engine::Color(0.7f, 0.85f, 0.95f), false);
    camera->depth = 1;
    camera->gameObject()->SetActive(false);

    engine::Canvas* canvas = ScreenCanvas("MenuCanvas", 5);
    TextNode("Title", canvas->transform(), {.anchor = {0.5f, 0.93f}, .size = {900, 160}}, "ROOMSORT", 120);

    auto* menu = engine::GameObject::Create("MenuManager")->AddComponent<MenuManager>();
    menu->menuCanvas = canvas;
    menu->camera = camera;
}

}  // namespace game::content
