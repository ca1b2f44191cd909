#pragma once
// Per-renderer shader values laid over the renderer's material without changing it. A renderer
// keeps a copy: change a block, then hand it back with Renderer::SetPropertyBlock.

#include "engine/render/ShaderValues.h"

namespace engine {

class MaterialPropertyBlock : public ShaderValues {
public:
    [[nodiscard]] bool isEmpty() const { return values_.empty(); }
    void Clear() { values_.Clear(); }
};

}  // namespace engine
