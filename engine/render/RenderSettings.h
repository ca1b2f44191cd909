#pragma once
// Scene-wide render settings. The sky material is kept for the scene that sets it; the
// rasterizer draws no sky (cameras clear with their background colour).

#include "engine/core/Statics.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"

namespace engine {

class RenderSettings {
public:
    /// The sky of the open scenes; null for none.
    static inline Ref<Material> skybox;

private:
    static inline StaticReset<Ref<Material>> skyboxReset{skybox};
};

}  // namespace engine
