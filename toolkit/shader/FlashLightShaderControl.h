#pragma once
// Feeds a flashlight's place, scale and turn to the shaders every frame, as two global vectors.

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Shader.h"

namespace game {

class FlashLightShaderControl : public engine::Behaviour {
public:
    /// The transform that stands for the light.
    engine::Ref<engine::Transform> trackingLightSource;
    engine::Vector2 lightScale{1, 1};

    /// Ids of "_FlashLightSourcePos" and "_FlashLightSourceScaleXYRotateCacheSinCosZW"; the
    /// engine keeps ids for the whole process, so one look-up serves every run.
    static inline const int32_t ShaderGlobalPropertyID_FlashLightPos =
        engine::Shader::PropertyToID("_FlashLightSourcePos");
    static inline const int32_t ShaderGlobalPropertyID_FlashLightSourceScaleXYRotateCacheSinCosZW =
        engine::Shader::PropertyToID("_FlashLightSourceScaleXYRotateCacheSinCosZW");

    /// World x and y of the light; z and w 0.
    engine::Vector4 lightSourcePos;
    /// lightScale in x and y; sin(−θ) and cos(−θ) of the light's z angle θ in z and w.
    engine::Vector4 lightSourceScaleXYRotateCacheSinCosZW;

    /// Recomputes both vectors and sends them.
    void UpdateShaderProp();

    void Awake() override;
    void Update() override { UpdateShaderProp(); }
};

}  // namespace game
