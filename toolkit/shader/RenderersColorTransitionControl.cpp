/*
 * Passes one clamped progress value to each gradient config as soon as it is set, so no per-frame
 * update is needed.
 */
#include "toolkit/shader/RenderersColorTransitionControl.h"

#include <algorithm>

namespace game {

void RenderersColorTransitionControl::SetProgress(float value) {
    _progress = std::clamp(value, 0.0f, 1.0f);
    UpdateAllColors();
}

void RenderersColorTransitionControl::UpdateAllColors() {
    for (auto& config : _spriteRendererConfig) config.UpdateColor(_progress);
    for (auto& config : _imageUIConfig) config.UpdateColor(_progress);
    _cameraConfig.UpdateColor(_progress);
}

}  // namespace game
