#pragma once
// The base of the 3D colliders. A collider follows its transform (position, rotation, scale) at
// every physics step and query. It moves with the nearest Rigidbody on its object or a parent
// and is static without one.

#include <cstdint>
#include <memory>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/physics/TransformWatch.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class Physics3DWorld;
class Rigidbody;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    [[nodiscard]] bool enabled() const { return enabledFlag(); }
    void SetEnabled(bool value) { SetEnabledFlag(value); }

    /// A trigger reports overlaps (OnTrigger...) and lets everything pass through.
    bool isTrigger = false;

    /// The body this collider moves with, or nullptr for a static collider.
    [[nodiscard]] Rigidbody* attachedRigidbody() const;
    /// World bounds of the shape; empty while the collider is not in the physics world.
    [[nodiscard]] Bounds bounds() const;

    /// The order in which colliders joined the physics world; later is larger.
    [[nodiscard]] uint64_t serial() const { return serial_; }

protected:
    /// The shape at this world scale, and the scaled offset of its centre from the transform's
    /// origin (in the transform's rotated frame). nullptr for a shape that has no extent.
    [[nodiscard]] virtual std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale, Vector3& center) const = 0;
    /// True when the subclass's own settings changed since the last call; the subclass keeps
    /// the copies it compares against.
    virtual bool TakeShapeChanges() = 0;
    /// For subclasses whose settings change through setters.
    void MarkShapeChanged() { shapeChanged_ = true; }

    void EngineEnable() override;
    void EngineDisable() override;

private:
    friend class Physics3DWorld;

    Physics3DWorld* world_ = nullptr;  // set while registered
    uint64_t serial_ = 0;
    Rigidbody* body_ = nullptr;  // the body the shape was placed in
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // a static collider's own object
    TransformWatch watch_;
    Vector3 builtScale_;
    Vector3 center_;               // scaled, in the transform's rotated frame
    Vector3 localPosition_;        // placement in the body's frame
    Quaternion localRotation_;
    uint32_t bodyEpoch_ = 0;
    int32_t builtLayer_ = -1;
    bool built_ = false;
    bool shapeChanged_ = true;
    bool builtTrigger_ = false;
};

}  // namespace engine
