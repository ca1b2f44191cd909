/*
 * Makes a Box2D distance joint between two bodies and keeps its spring settings current.
 * CreateJoint notes the anchors it built from, and TakeRebuildChanges compares against that note,
 * because Box2D fixes local anchors at creation. Distance, frequency and damping ratio need no
 * rebuild: UpdateJoint writes them to the live joint.
 */
#include "engine/physics/2d/SpringJoint2D.h"

#include "engine/object/Transform.h"
#include "engine/physics/2d/Box2DConvert.h"
#include "engine/physics/2d/Rigidbody2D.h"

namespace engine {

void SpringJoint2D::OnConnectedBodyChanged() {
    if (autoConfigureDistance_) distance = Vector2::Distance(WorldAnchor(), WorldConnectedAnchor());
}

b2Joint* SpringJoint2D::CreateJoint(b2World& world, b2Body& own, b2Body& other) {
    // Measured before the definition is filled, so the joint starts at its rest length; a distance
    // set by hand is overwritten while the flag is on.
    if (autoConfigureDistance_) distance = Vector2::Distance(WorldAnchor(), WorldConnectedAnchor());
    b2DistanceJointDef def;
    def.bodyA = &own;
    def.bodyB = &other;
    def.localAnchorA = own.GetLocalPoint(ToB2(WorldAnchor()));
    def.localAnchorB = other.GetLocalPoint(ToB2(WorldConnectedAnchor()));
    def.collideConnected = enableCollision;
    def.length = distance;
    builtAnchor_ = anchor;
    builtConnectedAnchor_ = connectedAnchor;
    b2Joint* joint = world.CreateJoint(&def);
    UpdateJoint(*joint);
    return joint;
}

void SpringJoint2D::UpdateJoint(b2Joint& joint) {
    auto& spring = static_cast<b2DistanceJoint&>(joint);
    spring.SetLength(distance);
    if (frequency > 0) {
        float stiffness = 0, damping = 0;
        // Turns Hertz and damping ratio into stiffness and damping using both bodies' masses, so
        // the result depends on the masses at this call.
        b2LinearStiffness(stiffness, damping, frequency, dampingRatio, spring.GetBodyA(), spring.GetBodyB());
        spring.SetStiffness(stiffness);
        spring.SetDamping(damping);
        spring.SetMinLength(0);
        spring.SetMaxLength(b2_maxFloat);
    } else {
        // Box2D holds a length rigidly only between equal limits.
        spring.SetStiffness(0);
        spring.SetDamping(0);
        spring.SetMinLength(spring.GetLength());
        spring.SetMaxLength(spring.GetLength());
    }
}

// Only compares: the noted anchors are refreshed in CreateJoint, so this stays true until the
// joint is made again.
bool SpringJoint2D::TakeRebuildChanges() {
    return !(anchor == builtAnchor_) || !(connectedAnchor == builtConnectedAnchor_);
}

}  // namespace engine
