/*
 * Caches the material a graphic draws with and rebuilds it only when it is marked dirty or the
 * mask depth changes. Enabling marks it dirty, so the next request asks GetModifiedMaterial again.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Material.h"
#include "engine/render/Raster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
    return Canvas::Of(transform());
}

void Graphic::SetMaterial(Material* value) {
    material_ = value;
    SetMaterialDirty();
}

void Graphic::EngineEnable() {
    Behaviour::EngineEnable();
    SetMaterialDirty();
}

Material* Graphic::MaterialForRendering(uint8_t stencilDepth) {
    if (materialDirty_ || stencilDepth != stencilDepth_) {
        // Stored before the call because GetModifiedMaterial reads stencilDepth_ rather than
        // taking the depth as an argument.
        stencilDepth_ = stencilDepth;
        materialDirty_ = false;
        renderingMaterial_ = GetModifiedMaterial(material_.get());
    }
    return renderingMaterial_;
}

Material* Graphic::GetModifiedMaterial(Material* baseMaterial) {
    if (stencilDepth_ == 0) return baseMaterial;
    if (!maskMaterial_) maskMaterial_ = std::make_unique<Material>();
    // The copy is reused, so without a base it must be cleared, or properties of an earlier base
    // would stay.
    if (baseMaterial)
        maskMaterial_->CopyPropertiesFromMaterial(*baseMaterial);
    else
        maskMaterial_->ClearProperties();
    maskMaterial_->SetInt("_Stencil", stencilDepth_);
    maskMaterial_->SetInt("_StencilComp", static_cast<int>(StencilCompare::Equal));
    return maskMaterial_.get();
}

}  // namespace engine
