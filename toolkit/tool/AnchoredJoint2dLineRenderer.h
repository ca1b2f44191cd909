#pragma once
// A two-point line drawn along a 2D joint, from the connected body to the joint's own object.

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/2d/AnchoredJoint2D.h"
#include "engine/render/LineRenderer.h"

namespace game {

class AnchoredJoint2dLineRenderer : public engine::Behaviour {
public:
    engine::Ref<engine::AnchoredJoint2D> joint;
    /// Needs two points.
    engine::Ref<engine::LineRenderer> lineRenderer;
    /// World units added to the joint's own object's position (point 1).
    engine::Vector3 offsetMainBody;
    /// World units added to the connected body's position (point 0).
    engine::Vector3 offsetConnectedBody;

    void OnEnable() override { lineRenderer->SetEnabled(true); }
    void OnDisable() override {
        if (lineRenderer) lineRenderer->SetEnabled(false);
    }
    /// A joint held to the world has no body to draw from: the line stays as it was.
    void Update() override;
};

}  // namespace game
