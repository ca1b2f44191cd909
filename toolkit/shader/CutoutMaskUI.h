#pragma once
// An interface image that shows only where the stencil masks of its parents are not drawn: its
// material is a copy of what the masking chain gives, with "_StencilComp" set to not-equal.

#include <cstdint>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Image.h"

namespace game {

class CutoutMaskUI : public engine::Image {
public:
    /// The engine's comparison-function number for not-equal.
    static constexpr int32_t kStencilNotEqual = 6;
    /// The id of "_StencilComp"; the engine keeps ids for the whole process.
    static inline const int32_t _stencilComp = engine::Shader::PropertyToID("_StencilComp");

    /// One copy serves every rebuild: it takes the masked material's values anew each time.
    engine::Material* GetModifiedMaterial(engine::Material* baseMaterial) override;

private:
    std::unique_ptr<engine::Material> _cutoutMaterial;
};

}  // namespace game
