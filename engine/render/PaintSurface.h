#pragma once
// A layer painted over a rectangle of its object (dirt on a floor) that brushes rub away. Its
// picture is a mask texture whose alpha is the coverage; erasing clears alpha, and the share of
// the starting coverage still there is kept up to date as cells change, so reading it is free.
// The surface draws itself through the MeshRenderer of its object (added when missing), tinted
// by that renderer's material colour "_Color" (white while the material has none).

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"

namespace engine {

class RenderContext;

class PaintSurface : public Behaviour {
public:
    /// The material colour the surface is tinted by.
    static constexpr const char* kTintProperty = "_Color";

    /// The painted rectangle in local units, centred on the object.
    Vector2 size{1, 1};
    /// The picture; its alpha is the coverage, and erasing writes into it. When not authored,
    /// one of cellsX x cellsY texels in paintColor, fully covered, is made at wake.
    Ref<Texture2D> mask;
    int cellsX = 64;
    int cellsY = 64;
    Color paintColor{0.45f, 0.33f, 0.2f, 1};

    void Awake() override;

    /// Share (0 to 1) of the coverage the surface woke with that is still there; 0 when it woke
    /// with none.
    [[nodiscard]] float alphaShare() const;
    /// Clears the coverage within `radius` world units (x and y) of the point.
    void EraseCircle(Vector3 world, float radius);
    /// Clears along the segment as a brush of `radius` dragged over it would.
    void EraseSegment(Vector3 from, Vector3 to, float radius);
    /// The world centre of the covered texel nearest `from` in x and y (the first of equals, in
    /// row order from the bottom); false when nothing is covered.
    [[nodiscard]] bool NearestCovered(Vector3 from, Vector3& nearest) const;
    /// The renderer the surface draws through; null before wake.
    [[nodiscard]] MeshRenderer* meshRenderer() const { return renderer_.get(); }

private:
    /// The local centre of texel (x, y).
    [[nodiscard]] Vector2 TexelCentre(int x, int y) const;
    void Draw(RenderContext& context) const;

    Ref<MeshRenderer> renderer_;
    uint64_t startCoverage_ = 0;
    uint64_t coverage_ = 0;
};

}  // namespace engine
