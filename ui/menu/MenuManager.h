#pragma once
// The home screen's component on the menu scene "Menu". On its first frame it leaves the
// tutorial and adds the home room of chapter 1 to the menu scene; the home room then opens and
// moves the home screen's own camera over itself, through the core's HomeScreen, which this
// component installs when it wakes.

#include "core/facades/HomeScreen.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/task/Task.h"
#include "engine/ui/Canvas.h"

namespace game {

class MenuManager : public engine::Behaviour, public HomeScreen {
public:
    engine::Ref<engine::Canvas> menuCanvas;
    /// The home screen's own orthographic camera, inactive until OpenCameraMenu.
    engine::Ref<engine::Camera> camera;

    /// Installs the home screen.
    void Awake() override;
    void Start() override;
    /// Takes the running home room camera's present size (the main camera's without a room)
    /// and activates the home screen's camera.
    void OpenCameraMenu() override;
    /// Zooms the camera out to the running home room's menu size in 0.5 s; completes 500 ms of
    /// real time after the call.
    engine::Task<> ShowCameraMenuEffect() override;
    /// Raises the camera to y = aspect921 × 6.3 ÷ the main camera's aspect in 1.5 s (out-back)
    /// and shows the menu banner.
    void MoveCameraMenu() override;
};

}  // namespace game
