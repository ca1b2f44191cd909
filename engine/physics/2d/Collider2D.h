#pragma once
// The base of the 2D colliders. A collider follows its transform (position, rotation about z,
// scale, mirroring) at every physics step and every query. It moves with the nearest Rigidbody2D
// on its object or a parent and is static without one.

#include <cstdint>
#include <vector>

#include "engine/core/Watched.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/physics/TransformWatch.h"
#include "engine/physics/2d/Affine2.h"
#include "engine/physics/2d/ColliderShape2D.h"

class b2Body;
class b2Fixture;

namespace engine {

class Physics2DWorld;
class Rigidbody2D;

/// Surface values of a collider; contacts mix two frictions as their geometric mean.
struct PhysicsMaterial2D {
    /// 0 is ice; 1 and above is rough.
    float friction = 0.4f;
    /// 0 does not bounce; 1 bounces back at full speed.
    float bounciness = 0;
};

class Collider2D : public Component {
public:
    ~Collider2D() override;

    [[nodiscard]] bool enabled() const { return enabledFlag(); }
    void SetEnabled(bool value) { SetEnabledFlag(value); }

    /// A trigger reports overlaps (OnTrigger...2D) and lets everything pass through.
    Watched<bool> isTrigger = false;
    /// Shift of the shape in the transform's local space (so it is scaled and rotated with it).
    Watched<Vector2> offset;
    /// Assigned whole: `collider->sharedMaterial = {0.1f, 0}`.
    Watched<PhysicsMaterial2D> sharedMaterial;

    /// The body this collider moves with, or nullptr for a static collider.
    [[nodiscard]] Rigidbody2D* attachedRigidbody() const;
    /// World bounds of the shape; z is the transform's, the z size 0. Empty while the collider is
    /// not in the physics world (disabled, inactive).
    [[nodiscard]] Bounds bounds() const;
    /// Whether the world point lies inside the shape; false while not in the physics world.
    [[nodiscard]] bool OverlapPoint(Vector2 point) const;

    /// The order in which colliders joined the physics world; later is larger.
    [[nodiscard]] uint64_t serial() const { return serial_; }

protected:
    /// Appends the convex pieces, in the frame of the body that holds them. `toBody` takes a
    /// local point (offset already added by the subclass) into that frame, scale included.
    virtual void BuildShapes(const Affine2& toBody, ColliderShapes2D& out) const = 0;
    /// True when the subclass's own settings changed since the last call; the subclass keeps
    /// the copies it compares against.
    virtual bool TakeShapeChanges() = 0;
    /// For subclasses whose settings change through setters.
    void MarkShapeChanged();

    void EngineEnable() override;
    void EngineDisable() override;

private:
    friend class Physics2DWorld;

    Physics2DWorld* world_ = nullptr;  // set while registered
    uint64_t serial_ = 0;
    Rigidbody2D* body_ = nullptr;  // the body the fixtures were built for
    b2Body* host_ = nullptr;       // the Box2D body holding the fixtures
    b2Body* ownStatic_ = nullptr;  // a static collider's own Box2D body
    std::vector<b2Fixture*> fixtures_;
    TransformWatch watch_;
    Affine2 builtToHost_;
    float depth_ = 0;  // the transform's world z when the shape was last placed
    uint32_t bodyEpoch_ = 0;
    int32_t builtLayer_ = -1;
    bool built_ = false;
    bool shapeChanged_ = true;
    bool builtTrigger_ = false;
    PhysicsMaterial2D builtMaterial_;
    Vector2 builtOffset_;
};

}  // namespace engine
