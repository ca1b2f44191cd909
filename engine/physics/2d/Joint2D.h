#pragma once
// The base of 2D joints. A joint acts on the Rigidbody2D of its own object (one is added when the
// joint wakes without it); it is made in Box2D at the next physics step or query once that body
// (and the connected one, if any) exists.

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class b2Body;
class b2Joint;
class b2World;

namespace engine {

class Physics2DWorld;
class Rigidbody2D;

class Joint2D : public Component {
public:
    ~Joint2D() override;

    [[nodiscard]] bool enabled() const { return enabledFlag(); }
    void SetEnabled(bool value) { SetEnabledFlag(value); }

    /// Whether the joined bodies still collide with each other.
    bool enableCollision = false;

    /// The other body; none joins this body to a fixed point of the world.
    [[nodiscard]] Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
    void SetConnectedBody(Rigidbody2D* body);
    /// The body on this object that the joint moves.
    [[nodiscard]] Rigidbody2D* attachedRigidbody() const;

protected:
    /// Makes the Box2D joint between `own` and `other` (the connected body's, or the world's
    /// fixed ground body).
    virtual b2Joint* CreateJoint(b2World& world, b2Body& own, b2Body& other) = 0;
    /// Pushes the settings that Box2D can change in place; runs before every step.
    virtual void UpdateJoint(b2Joint& joint) = 0;
    /// True when a setting changed that needs the joint made anew (anchors).
    virtual bool TakeRebuildChanges() = 0;
    /// Runs after the connected body was replaced.
    virtual void OnConnectedBodyChanged() {}

    void EngineAwake() override;
    void EngineEnable() override;
    void EngineDisable() override;

private:
    friend class Physics2DWorld;
    Ref<Rigidbody2D> connectedBody_;
    Physics2DWorld* world_ = nullptr;
    b2Joint* joint_ = nullptr;
    b2Body* builtOwn_ = nullptr;
    b2Body* builtOther_ = nullptr;
    bool builtCollision_ = false;
};

}  // namespace engine
