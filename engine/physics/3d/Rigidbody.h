#pragma once
// A 3D physics body. Its colliders are those on its object and on children without a body of
// their own; the body turns about its transform's origin. After each physics step a dynamic
// body's pose is written to its transform; a transform moved by other code teleports the body
// at the next step or query (a kinematic body is carried along that way).

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/physics/TransformWatch.h"

class btCollisionShape;
class btCompoundShape;
class btDefaultMotionState;
class btRigidBody;

namespace engine {

class Collider;
class Physics3DWorld;

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };
enum class RigidbodyConstraints : int32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
}

class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    /// A kinematic body is moved only by its transform and MovePosition, and pushes others.
    [[nodiscard]] bool isKinematic() const { return settings_.isKinematic; }
    void SetIsKinematic(bool value);
    [[nodiscard]] bool useGravity() const { return settings_.useGravity; }
    void SetUseGravity(bool value);
    /// Kilograms.
    [[nodiscard]] float mass() const { return settings_.mass; }
    void SetMass(float kilograms);
    /// Linear damping, per second; 0 keeps the speed.
    [[nodiscard]] float drag() const { return settings_.drag; }
    void SetDrag(float value);
    [[nodiscard]] float angularDrag() const { return settings_.angularDrag; }
    void SetAngularDrag(float value);

    /// World units per second.
    [[nodiscard]] Vector3 velocity() const;
    void SetVelocity(Vector3 value);
    /// Radians per second about each world axis.
    [[nodiscard]] Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 value);

    [[nodiscard]] RigidbodyConstraints constraints() const { return settings_.constraints; }
    void SetConstraints(RigidbodyConstraints value);

    [[nodiscard]] Vector3 position() const;
    [[nodiscard]] Quaternion rotation() const;
    /// Teleports the body; the transform follows after the next step.
    void SetPosition(Vector3 value);
    void SetRotation(Quaternion value);
    /// Moves the body to the pose during the next physics step; the velocity is unchanged
    /// afterwards (meant for kinematic bodies).
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

    void Sleep();
    void WakeUp();
    [[nodiscard]] bool IsSleeping() const;

protected:
    void EngineEnable() override;
    void EngineDisable() override;

private:
    friend class Physics3DWorld;

    struct Settings {
        bool isKinematic = false;
        bool useGravity = true;
        float mass = 1;
        float drag = 0;
        float angularDrag = 0.05f;
        Vector3 velocity;
        Vector3 angularVelocity;
        RigidbodyConstraints constraints = RigidbodyConstraints::None;
    };
    Settings settings_;
    Physics3DWorld* world_ = nullptr;
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btDefaultMotionState> motion_;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btCollisionShape> empty_;  // the shape of a body without colliders
    std::vector<Collider*> children_;         // in the compound's child order
    TransformWatch watch_;
    std::optional<Vector3> movePosition_;
    std::optional<Quaternion> moveRotation_;
    Vector3 preStepVelocity_;
    Vector3 writtenPosition_;
    Quaternion writtenRotation_;
    int32_t builtLayer_ = -1;
    bool anyTrigger_ = false;   // some collider is a trigger (pairs with static colliders are made)
    bool onlyTriggers_ = false;  // every collider is a trigger (the body passes through)
    bool compoundDirty_ = true;
};

}  // namespace engine
