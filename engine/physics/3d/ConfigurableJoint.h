#pragma once
// A joint with a choice per axis (locked, limited, free) and spring drives towards a target, on
// Bullet's six-degree spring constraint. It acts on the Rigidbody of its own object (one is added
// when the joint wakes without it), against the connected body or, without one, a fixed point of
// the world.

#include <limits>
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class btGeneric6DofSpring2Constraint;
class btRigidBody;

namespace engine {

class Physics3DWorld;
class Rigidbody;

enum class ConfigurableJointMotion { Locked = 0, Limited = 1, Free = 2 };
enum class RotationDriveMode { XYAndZ = 0, Slerp = 1 };

/// A spring towards the target: force = positionSpring × offset + positionDamper × speed
/// difference.
struct JointDrive {
    float positionSpring = 0;
    float positionDamper = 0;
    /// Newtons; Bullet's springs take no cap, so only the velocity motor uses it.
    float maximumForce = std::numeric_limits<float>::infinity();
};

/// World units for linear limits, degrees for angular ones.
struct SoftJointLimit {
    float limit = 0;
};

class ConfigurableJoint final : public Component {
public:
    ConfigurableJoint();
    ~ConfigurableJoint() override;

    [[nodiscard]] bool enabled() const { return enabledFlag(); }
    void SetEnabled(bool value) { SetEnabledFlag(value); }

    /// Whether the joined bodies still collide with each other.
    bool enableCollision = false;
    /// In this transform's local space.
    Vector3 anchor;
    /// In the connected body's transform's local space (a world point without one).
    Vector3 connectedAnchor;
    /// When set (the default), the connected anchor is placed on this anchor whenever the
    /// connected body is set, so the joint starts at rest.
    bool autoConfigureConnectedAnchor = true;
    /// The joint's x axis and a second axis fixing its y, in local space (world space when
    /// configuredInWorldSpace).
    Vector3 axis{1, 0, 0};
    Vector3 secondaryAxis{0, 1, 0};
    bool configuredInWorldSpace = false;

    ConfigurableJointMotion xMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion yMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion zMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularXMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularYMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularZMotion = ConfigurableJointMotion::Free;
    /// Distance from the rest point along each limited linear axis.
    SoftJointLimit linearLimit;
    SoftJointLimit lowAngularXLimit;
    SoftJointLimit highAngularXLimit;
    /// Symmetric about 0.
    SoftJointLimit angularYLimit;
    SoftJointLimit angularZLimit;

    JointDrive xDrive, yDrive, zDrive;
    JointDrive angularXDrive, angularYZDrive;
    JointDrive slerpDrive;
    /// Slerp drives all three rotation axes with slerpDrive.
    RotationDriveMode rotationDriveMode = RotationDriveMode::XYAndZ;
    /// Where the drives hold this anchor relative to the connected one, along the joint's axes.
    Vector3 targetPosition;
    /// World units per second along the joint's axes, driven with the drives' maximum force.
    Vector3 targetVelocity;

    [[nodiscard]] Rigidbody* connectedBody() const { return connectedBody_.get(); }
    void SetConnectedBody(Rigidbody* body);

protected:
    void EngineAwake() override;
    void EngineEnable() override;
    void EngineDisable() override;

private:
    friend class Physics3DWorld;
    [[nodiscard]] Vector3 WorldAnchor() const;

    Ref<Rigidbody> connectedBody_;
    Physics3DWorld* world_ = nullptr;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint_;
    btRigidBody* builtOwn_ = nullptr;
    btRigidBody* builtOther_ = nullptr;
    Vector3 builtAnchor_, builtConnectedAnchor_, builtAxis_, builtSecondaryAxis_;
    bool builtInWorldSpace_ = false;
    bool builtCollision_ = false;
};

}  // namespace engine
