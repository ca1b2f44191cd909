#pragma once
// A 2D physics body. Its colliders are those on its object and on children without a body of
// their own. After each physics step the body's pose is written to its transform (x, y and the
// rotation about z); a transform moved by other code teleports the body at the next step or query.

#include <cstdint>
#include <optional>

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/physics/TransformWatch.h"

class b2Body;

namespace engine {

class Physics2DWorld;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };
enum class RigidbodyConstraints2D : int32_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
}

class Rigidbody2D final : public Component {
public:
    ~Rigidbody2D() override;

    [[nodiscard]] RigidbodyType2D bodyType() const { return settings_.bodyType; }
    void SetBodyType(RigidbodyType2D type);
    [[nodiscard]] bool isKinematic() const { return settings_.bodyType == RigidbodyType2D::Kinematic; }
    /// true makes the body Kinematic, false Dynamic.
    void SetIsKinematic(bool value) { SetBodyType(value ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
    /// An unsimulated body and its colliders take no part in contacts or queries.
    [[nodiscard]] bool simulated() const { return settings_.simulated; }
    void SetSimulated(bool value);

    [[nodiscard]] float gravityScale() const { return settings_.gravityScale; }
    void SetGravityScale(float scale);
    /// Kilograms; the colliders only place the centre of mass and shape the inertia.
    [[nodiscard]] float mass() const { return settings_.mass; }
    void SetMass(float kilograms);
    /// Linear damping, per second; 0 keeps the speed.
    [[nodiscard]] float drag() const { return settings_.drag; }
    void SetDrag(float value);
    [[nodiscard]] float angularDrag() const { return settings_.angularDrag; }
    void SetAngularDrag(float value);

    /// World units per second.
    [[nodiscard]] Vector2 velocity() const;
    void SetVelocity(Vector2 value);
    /// Degrees per second, counter-clockwise.
    [[nodiscard]] float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    [[nodiscard]] RigidbodyConstraints2D constraints() const { return settings_.constraints; }
    void SetConstraints(RigidbodyConstraints2D value);
    [[nodiscard]] bool freezeRotation() const { return HasFlag(settings_.constraints, RigidbodyConstraints2D::FreezeRotation); }
    void SetFreezeRotation(bool value);

    /// In the body's frame (its transform's position and rotation, without scale). Until set, it
    /// follows the colliders' area.
    [[nodiscard]] Vector2 centerOfMass() const;
    void SetCenterOfMass(Vector2 local);
    [[nodiscard]] Vector2 worldCenterOfMass() const;
    /// Rotational inertia about the centre of mass, kg·m².
    [[nodiscard]] float inertia() const;

    /// World position and rotation (degrees about z) of the body.
    [[nodiscard]] Vector2 position() const;
    [[nodiscard]] float rotation() const;
    /// Teleports the body; the transform follows after the next step.
    void SetPosition(Vector2 value);
    void SetRotation(float degrees);
    /// Moves the body to the position during the next physics step, sweeping through what lies
    /// between (meant for kinematic bodies); the velocity is unchanged afterwards.
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    /// The velocity of the body's material at a world point (spin included).
    [[nodiscard]] Vector2 GetPointVelocity(Vector2 worldPoint) const;

    void Sleep();
    void WakeUp();
    [[nodiscard]] bool IsSleeping() const { return !IsAwake(); }
    [[nodiscard]] bool IsAwake() const;

protected:
    void EngineEnable() override;
    void EngineDisable() override;

private:
    friend class Physics2DWorld;

    struct Settings {
        RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
        bool simulated = true;
        float gravityScale = 1;
        float mass = 1;
        float drag = 0;
        float angularDrag = 0.05f;
        Vector2 velocity;
        float angularVelocity = 0;  // degrees per second
        RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;
        std::optional<Vector2> centerOfMass;
    };
    void ApplyFixedRotation();
    void EnsureBody();

    Settings settings_;
    Physics2DWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    TransformWatch watch_;
    std::optional<Vector2> movePosition_;
    std::optional<float> moveRotation_;  // radians
    Vector2 savedVelocity_;              // around a move step
    float savedAngularVelocity_ = 0;
    Vector2 preStepVelocity_;
    Vector2 frozenPosition_;
    Vector2 writtenPosition_;
    float writtenAngle_ = 0;
    bool massDirty_ = true;
};

}  // namespace engine
