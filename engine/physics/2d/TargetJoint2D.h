#pragma once
// Pulls a point of the body towards a world target with a spring of limited force (a Box2D mouse
// joint): the pointer-drag joint.

#include "engine/math/Vector2.h"
#include "engine/physics/2d/Joint2D.h"

namespace engine {

class TargetJoint2D final : public Joint2D {
public:
    /// The pulled point, in the transform's local space.
    Vector2 anchor;
    /// World point the anchor is pulled to.
    Vector2 target;
    /// Newtons.
    float maxForce = 1000;
    /// Hertz of the spring.
    float frequency = 5;
    /// 0 oscillates freely; 1 is critically damped.
    float dampingRatio = 1;

    /// When set (the default), the target is placed on the anchor when the joint wakes and
    /// whenever this is switched on; the target can be moved freely afterwards.
    [[nodiscard]] bool autoConfigureTarget() const { return autoConfigureTarget_; }
    void SetAutoConfigureTarget(bool value);

protected:
    void EngineAwake() override;
    b2Joint* CreateJoint(b2World& world, b2Body& own, b2Body& other) override;
    void UpdateJoint(b2Joint& joint) override;
    bool TakeRebuildChanges() override;

private:
    [[nodiscard]] Vector2 WorldAnchor() const;
    bool autoConfigureTarget_ = true;
    Vector2 builtAnchor_;
};

}  // namespace engine
