#pragma once
// Widens its camera for screens narrower than 9:16, so the authored width stays in view.

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"

namespace game {

class FitScreenCamera : public engine::Behaviour {
public:
    /// The camera of its own object.
    engine::Ref<engine::Camera> cam;

    void Awake() override;
};

/// The factor that keeps the width of a `targetAspect` screen (width / height; 9:16 unless
/// given) in view on a screen of this aspect; 1 on a screen as wide or wider.
[[nodiscard]] float NarrowScreenFactor(float aspect, float targetAspect = 0.5625f);

}  // namespace game
