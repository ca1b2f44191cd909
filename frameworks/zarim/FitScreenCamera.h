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

/// The factor that keeps a 9:16 width in view on a screen of this aspect (width / height); 1 at
/// 9:16 or wider.
[[nodiscard]] float NarrowScreenFactor(float aspect);

}  // namespace game
