/*
 * Writes the authored property lists to the global shader state.
 */
#include "toolkit/shader/GlobalShaderControl.h"

namespace game {

void GlobalShaderControl::Apply() {
    // Taken by reference so that each looked-up id is kept for the next call.
    for (auto& property : propertyInts) property.Apply();
    for (auto& property : propertyFloats) property.Apply();
    for (auto& property : propertyColors) property.Apply();
    for (auto& property : propertyVector4s) property.Apply();
    for (auto& property : propertyTextures) property.Apply();
}

}  // namespace game
