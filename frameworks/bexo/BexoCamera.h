#pragma once
// Widens its camera on screens narrower than the target's, so the authored width stays in view.

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"

namespace game {

class BexoCamera : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> cam;
    /// The screen the room is authored for, pixels.
    float targetW = 1080;
    float targetH = 1920;
    /// The authored orthographic size, taken when the component is created.
    float sizeTarget = 0;

    void Awake() override;
    /// Authoring helper: the camera on its own object.
    void EditorLoadCam();
};

}  // namespace game
