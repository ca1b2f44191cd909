#pragma once
// The base of everything a canvas draws: a colour, whether pointer ray casts may hit it, and the
// quads it fills its rectangle with. Graphics draw in hierarchy order, children over parents.

#include <cstdint>
#include <memory>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

class Canvas;
class Material;
class RectTransform;

class Graphic : public Behaviour {
public:
    Graphic();
    ~Graphic() override;

    Color color = Color::white();
    /// Whether the UI ray cast (and so pointer events) can hit this graphic.
    bool raycastTarget = true;

    [[nodiscard]] RectTransform* rectTransform() const;
    /// The nearest active and enabled canvas at or above this object; null outside any canvas.
    [[nodiscard]] Canvas* canvas() const;

    /// The colour's alpha, 0..1.
    [[nodiscard]] float alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    /// A tint that widgets lay over `color` without touching it (a button's pressed tint, a
    /// toggle's checkmark fade); white by default.
    [[nodiscard]] Color rendererColor() const { return rendererColor_; }
    void SetRendererColor(Color value) { rendererColor_ = value; }

    /// The graphic's own material (not owned); null for the plain look.
    [[nodiscard]] Material* material() const { return material_.get(); }
    void SetMaterial(Material* value);
    /// What the graphic draws with when `stencilDepth` masks lie above it: GetModifiedMaterial of
    /// material(), asked again only after SetMaterialDirty or when the depth changed. Null draws
    /// the plain look. A material with "_StencilComp" (the comparison numbers of
    /// StencilCompare) tests the stencil against its "_Stencil" instead of the mask depth.
    [[nodiscard]] Material* MaterialForRendering(uint8_t stencilDepth);
    /// Makes the next draw rebuild the material.
    void SetMaterialDirty() { materialDirty_ = true; }
    /// The masking chain: under masks, this graphic's own copy of the base material (reused
    /// across rebuilds) that draws only inside the innermost mask ("_Stencil" the depth,
    /// "_StencilComp" equal); the base itself outside masks. Graphics may override it to change
    /// what they draw with; baseMaterial may be null.
    virtual Material* GetModifiedMaterial(Material* baseMaterial);
    /// Masks above this graphic when its material was last built.
    [[nodiscard]] uint8_t stencilDepth() const { return stencilDepth_; }

    /// Appends this graphic's quads, in its local space, in `color` (the canvas applies the
    /// renderer tint and group alpha afterwards).
    virtual void PopulateDrawList(UIDrawList& list) const = 0;

protected:
    void EngineEnable() override;

private:
    Color rendererColor_ = Color::white();
    Ref<Material> material_;
    std::unique_ptr<Material> maskMaterial_;
    Material* renderingMaterial_ = nullptr;  // material_, maskMaterial_ or what an override owns
    uint8_t stencilDepth_ = 0;
    bool materialDirty_ = true;
};

}  // namespace engine
