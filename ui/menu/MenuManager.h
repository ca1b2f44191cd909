#pragma once
// The home screen's component on the menu scene "Menu". On its first frame it adds the home room
// of chapter 1 to the menu scene and, once the room runs, either leaves the screen to the room's
// tutorial (its camera off) or plays the menu music. The home room then opens, zooms and raises
// the home screen's own camera over itself through the core's HomeScreen, which this component
// installs when it wakes.

#include <any>
#include <vector>

#include "core/facades/HomeScreen.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/task/Task.h"
#include "ui/menu/MenuCanvas.h"

namespace game {

class MenuManager : public engine::Behaviour, public HomeScreen {
public:
    engine::Ref<MenuCanvas> menuCanvas;
    /// The home screen's own orthographic camera, inactive until OpenCameraMenu.
    engine::Ref<engine::Camera> camera;

    /// Installs the home screen and follows "Evt_LevelCompleted".
    void Awake() override;
    /// Adds the home room and starts the delayed start.
    void Start() override;
    void OnDestroy() override;

    /// Takes the running home room camera's present size (the main camera's without a room)
    /// and activates the home screen's camera.
    void OpenCameraMenu() override;
    /// Zooms the camera out to the running home room's menu size in 0.5 s; completes 500 ms of
    /// real time after the call.
    engine::Task<> ShowCameraMenuEffect() override;
    /// Raises the camera to y = aspect921 × 6.3 ÷ the main camera's aspect in 1.5 s (out-back)
    /// and shows the level list and widgets.
    void MoveCameraMenu() override;

    /// Waits for the home room, then 1.5 s; a tutorial room gets the screen (camera off),
    /// a passed one the menu music 0.5 s later.
    engine::Routine DelayedStart();

private:
    void OnLevelCompleted(const std::vector<std::any>& args);
};

}  // namespace game
