#pragma once
// The base of everything a camera draws. A renderer takes part while it is enabled and its
// object is active; RenderSystem sorts the renderers and calls Draw on each in turn.

#include <cstdint>
#include <string>

#include "engine/math/Bounds.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class RenderContext;

class Renderer : public Component {
public:
    ~Renderer() override;

    [[nodiscard]] bool enabled() const { return enabledFlag(); }
    void SetEnabled(bool value) { SetEnabledFlag(value); }

    /// Order within the sorting layer: higher draws on top.
    int32_t sortingOrder = 0;
    [[nodiscard]] int sortingLayerID() const { return sortingLayerId_; }
    void SetSortingLayerID(int id) { sortingLayerId_ = id; }
    /// An unknown name selects "Default".
    [[nodiscard]] std::string sortingLayerName() const;
    void SetSortingLayerName(const std::string& name);

    /// World-space bounds of what the renderer draws.
    [[nodiscard]] virtual Bounds bounds() const;
    /// True when the bounds overlap the view of an enabled camera.
    [[nodiscard]] bool isVisible() const;

    /// The material as assigned (shared with other renderers); may be null (the default look).
    [[nodiscard]] Material* sharedMaterial() const { return sharedMaterial_.get(); }
    void SetSharedMaterial(Material* material);
    /// This renderer's own copy of its material, made on first use (and destroyed with the
    /// renderer); changing it changes only this renderer.
    [[nodiscard]] Material* material();
    void SetMaterial(Material* material) { SetSharedMaterial(material); }

    /// Stores a copy of the block's values; an empty block removes them.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
    /// Copies the stored values into `block` (an empty block when none were set).
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock_; }
    [[nodiscard]] bool HasPropertyBlock() const { return !propertyBlock_.isEmpty(); }
    [[nodiscard]] const MaterialPropertyBlock& propertyBlock() const { return propertyBlock_; }

    /// Draws into the camera's target; called by RenderSystem in sorted order.
    virtual void Draw(RenderContext& context) = 0;

protected:
    void EngineEnable() override;
    void EngineDisable() override;

private:
    int sortingLayerId_ = 0;
    Ref<Material> sharedMaterial_;
    Ref<Material> instance_;  // owned: made by material(), destroyed with this renderer
    MaterialPropertyBlock propertyBlock_;
};

}  // namespace engine
