#pragma once
// Sizes an orthographic camera to the screen's shape when it is created.

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "foundation/extensions/FloatRange.h"

namespace game {

class OrvCameraFitter : public engine::Behaviour {
public:
    /// Orthographic sizes from the widest to the narrowest authored shape.
    FloatRange sizeRange{7.2f, 9.f};
    /// Width over height of the screens the sizes were authored for.
    FloatRange ratioRange{0.45f, 0.75f};
    engine::Ref<engine::Camera> cam;

    void Awake() override {
        cam = GetComponent<engine::Camera>();
        FitCamera();
    }
    /// Linear in the aspect and not clamped: a square screen gets 5.7 with the defaults.
    void FitCamera();
};

}  // namespace game
