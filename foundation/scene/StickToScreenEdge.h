#pragma once
// Keeps an object on one edge of the screen, `padding` of the screen in from it, at the end of
// every frame.

#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"

namespace game {

class StickToScreenEdge : public engine::Behaviour {
public:
    enum class EdgePosition : int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    /// The main camera when not set.
    engine::Ref<engine::Camera> mainCamera;
    /// A fraction of the screen (0 to 1).
    float padding = 0.1f;
    EdgePosition stickToEdge = EdgePosition::Left;

    void Start() override {
        if (!mainCamera) mainCamera = engine::Camera::main();
    }
    void LateUpdate() override;
};

}  // namespace game
