#pragma once
// The home screen's component on the menu scene "Menu". On its first frame it leaves the
// tutorial and adds the home room of chapter 1 to the menu scene; the home room then opens and
// moves the home screen's own camera over itself.

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {

class MenuManager : public engine::Behaviour {
public:
    engine::Ref<engine::Canvas> menuCanvas;
    /// The home screen's own orthographic camera, inactive until OpenCameraMenu.
    engine::Ref<engine::Camera> camera;

    void Start() override;
    /// Takes the room camera's current size (the main camera while this one is inactive) and
    /// activates the home screen's camera.
    void OpenCameraMenu();
    /// Raises the camera to y = aspect921 × 6.3 ÷ the main camera's aspect in 1.5 s (out-back)
    /// and shows the menu banner.
    void MoveCameraMenu();
};

}  // namespace game
