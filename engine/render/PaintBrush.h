#pragma once
// A round brush that rubs a PaintSurface away wherever its object passes while it is enabled.
// It erases after the frame's updates (LateUpdate), along the whole way its object moved since
// the last frame, so a quick stroke leaves no gaps; enabling it again starts a new stroke.

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/PaintSurface.h"

namespace engine {

class PaintBrush : public Behaviour {
public:
    /// The surface it erases.
    Ref<PaintSurface> surface;
    /// World units.
    float radius = 0.5f;

    void OnEnable() override { inStroke_ = false; }
    void LateUpdate() override;

private:
    Vector3 last_;
    bool inStroke_ = false;
};

}  // namespace engine
