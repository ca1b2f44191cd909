/*
 * Copies the material the base image yields into one owned here and overrides its stencil
 * comparison, leaving the source material unchanged.
 */
#include "toolkit/shader/CutoutMaskUI.h"

namespace game {

engine::Material* CutoutMaskUI::GetModifiedMaterial(engine::Material* baseMaterial) {
    engine::Material* masked = Image::GetModifiedMaterial(baseMaterial);
    if (!_cutoutMaterial) _cutoutMaterial = std::make_unique<engine::Material>();
    if (masked) _cutoutMaterial->CopyPropertiesFromMaterial(*masked);
    else _cutoutMaterial->ClearProperties();
    // Must follow the copy, which would overwrite it.
    _cutoutMaterial->SetInt(_stencilComp, kStencilNotEqual);
    return _cutoutMaterial.get();
}

}  // namespace game
