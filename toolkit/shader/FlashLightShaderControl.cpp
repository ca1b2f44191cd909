/*
 * Publishes a light's position, scale and rotation as global shader vectors. Awake sets starting
 * values without sending them; each update recomputes and sends both.
 */
#include "toolkit/shader/FlashLightShaderControl.h"

#include <cmath>
#include <numbers>

namespace game {

void FlashLightShaderControl::Awake() {
    const engine::Vector3 p = trackingLightSource->position();
    lightSourcePos = {p.x, p.y, 0, 0};
    lightSourceScaleXYRotateCacheSinCosZW = {0, 0, 0, 0};
}

void FlashLightShaderControl::UpdateShaderProp() {
    const engine::Vector3 p = trackingLightSource->position();
    // z and w keep the 0 from Awake.
    lightSourcePos.x = p.x;
    lightSourcePos.y = p.y;
    const float theta = trackingLightSource->eulerAngles().z * (std::numbers::pi_v<float> / 180.0f);
    // The negated angle describes the inverse turn: 90 degrees sends about -1 and 0.
    lightSourceScaleXYRotateCacheSinCosZW = {lightScale.x, lightScale.y, std::sin(-theta), std::cos(-theta)};
    engine::Shader::SetGlobalVector(ShaderGlobalPropertyID_FlashLightPos, lightSourcePos);
    engine::Shader::SetGlobalVector(ShaderGlobalPropertyID_FlashLightSourceScaleXYRotateCacheSinCosZW,
                                    lightSourceScaleXYRotateCacheSinCosZW);
}

}  // namespace game
