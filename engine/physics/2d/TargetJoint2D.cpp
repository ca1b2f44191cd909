/*
 * Drags a point of a body towards a world target through a Box2D mouse joint. CreateJoint grips
 * the body at the anchor's present place, then UpdateJoint moves the goal to the target, which
 * starts the pull. A changed anchor asks for a new joint, while the other settings are written to
 * the live one.
 */
#include "engine/physics/2d/TargetJoint2D.h"

#include "engine/object/Transform.h"
#include "engine/physics/2d/Box2DConvert.h"

namespace engine {

void TargetJoint2D::SetAutoConfigureTarget(bool value) {
    autoConfigureTarget_ = value;
    if (value) target = WorldAnchor();
}

void TargetJoint2D::EngineAwake() {
    Joint2D::EngineAwake();
    // A target assigned before waking is replaced here while the flag is on.
    if (autoConfigureTarget_) target = WorldAnchor();
}

Vector2 TargetJoint2D::WorldAnchor() const {
    const Vector3 p = transform()->TransformPoint({anchor.x, anchor.y, 0});
    return {p.x, p.y};
}

b2Joint* TargetJoint2D::CreateJoint(b2World& world, b2Body& own, b2Body& other) {
    b2MouseJointDef def;
    // A mouse joint pulls its body B, so the joint's own body goes second, the reverse of
    // SpringJoint2D.
    def.bodyA = &other;
    def.bodyB = &own;
    // Box2D fixes the pulled point where the first target lies.
    def.target = ToB2(WorldAnchor());
    def.maxForce = maxForce;
    builtAnchor_ = anchor;
    b2Joint* joint = world.CreateJoint(&def);
    UpdateJoint(*joint);
    return joint;
}

void TargetJoint2D::UpdateJoint(b2Joint& joint) {
    auto& mouse = static_cast<b2MouseJoint&>(joint);
    float stiffness = 0, damping = 0;
    b2LinearStiffness(stiffness, damping, frequency, dampingRatio, mouse.GetBodyA(), mouse.GetBodyB());
    mouse.SetStiffness(stiffness);
    mouse.SetDamping(damping);
    mouse.SetMaxForce(maxForce);
    const b2Vec2 goal = ToB2(target);
    if (!(mouse.GetTarget() == goal)) mouse.SetTarget(goal);  // setting it wakes the body
}

bool TargetJoint2D::TakeRebuildChanges() { return !(anchor == builtAnchor_); }

}  // namespace engine
