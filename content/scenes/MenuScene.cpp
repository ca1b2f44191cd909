/*
 * Puts together the home screen: an inactive camera, a canvas with the level list and widgets, and
 * a MenuManager on an object of its own. The camera is made first because both MenuCanvas and
 * MenuManager get a pointer to it.
 */
#include "content/scenes/MenuScene.h"

#include "content/scenes/MenuParts.h"
#include "content/scenes/SceneCamera.h"
#include "content/scenes/UiBuild.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/menu/MenuCanvas.h"
#include "ui/menu/MenuManager.h"

namespace game::content {

void BuildMenuScene() {
    // Inactive until the home room opens it over itself; it then draws after the room's camera.
    engine::Camera* camera = BuildSceneCamera("MenuCamera", engine::Color(0.7f, 0.85f, 0.95f), false);
    camera->depth = 1;
    camera->gameObject()->SetActive(false);

    // Order 5 keeps the menu below the popups at 50 and the loading screen at 100.
    engine::Canvas* canvas = ScreenCanvas("MenuCanvas", 5);
    auto* menuCanvas = canvas->gameObject()->AddComponent<MenuCanvas>();
    menuCanvas->roomCamera = camera;
    auto* rect = static_cast<engine::RectTransform*>(canvas->transform());
    BuildLevelList(*menuCanvas, rect);
    BuildMenuWidgets(*menuCanvas, rect);

    auto* menu = engine::GameObject::Create("MenuManager")->AddComponent<MenuManager>();
    menu->menuCanvas = menuCanvas;
    menu->camera = camera;
}

}  // namespace game::content
