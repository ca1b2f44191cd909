#pragma once
// The App's 3D physics: one Bullet world, stepped in FramePhase::FixedStep by
// Time::fixedDeltaTime.
//
// Components register themselves when enabled; the world brings Bullet up to date with them
// ("sync") before each step and each query. Contacts are read from Bullet's manifolds after the
// step and handed out then. While the step and its messages run the world is locked: what is
// enabled meanwhile joins at the next sync; the Bullet parts of what is disabled meanwhile leave
// once the messages are delivered (queries already pass them over).

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/app/App.h"
#include "engine/math/Bounds.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/3d/Collision.h"
#include "engine/physics/3d/Physics.h"
#include "engine/physics/3d/RaycastHit.h"

class btCollisionObject;
class btCollisionShape;
class btDiscreteDynamicsWorld;
class btMotionState;
class btRigidBody;
class btTypedConstraint;

namespace engine {

class Collider;
class ConfigurableJoint;
class Rigidbody;

/// How contact messages reach behaviours (see ContactDispatcher).
struct Contact3DMessages {
    static void Send(Behaviour& receiver, ContactPhase phase, bool trigger, Collider* other, const Collision& collision);
    static GameObject* BodyObject(const Collider& collider);
    static void Refresh(Collision& collision, Collider* self, Collider* other);
    static void Clear(Collision& collision);
};

class Physics3DWorld final : public AppService {
public:
    Physics3DWorld();
    ~Physics3DWorld() override;

    /// The running App's world, made on first use.
    static Physics3DWorld& Current();
    static Physics3DWorld* Find();

    /// Brings Bullet up to date with the components; does nothing while the world is locked.
    void Sync();
    /// Sync, one Bullet step of `seconds`, poses written back, contact messages handed out.
    void Step(float seconds);
    [[nodiscard]] bool locked() const;

    /// The nearest hits along the ray into `results`, nearest first, one per collider; returns
    /// the count. `out`, when given, takes every hit instead (results is then ignored).
    int Raycast(const Ray& ray, float maxDistance, int32_t mask, QueryTriggerInteraction triggers,
                std::span<RaycastHit> results, std::vector<RaycastHit>* out = nullptr);
    /// Whether a query with these settings reports the collider.
    [[nodiscard]] bool Accepts(const Collider& collider, int32_t mask, QueryTriggerInteraction triggers) const;
    [[nodiscard]] Bounds BoundsOf(const Collider& collider) const;

    /// Pushes a body's settings (kind, mass, damping, gravity, constraints) into Bullet.
    void ApplyBodySettings(Rigidbody& body);

    // Registration, called by the components as they are enabled and disabled.
    void Add(Collider* collider);
    /// Ends the collider's contacts with exit messages unless `notify` is false (a component
    /// being deleted without having been disabled).
    void Remove(Collider* collider, bool notify = true);
    void Add(Rigidbody* body);
    void Remove(Rigidbody* body);
    void Add(ConfigurableJoint* joint);
    void Remove(ConfigurableJoint* joint);

    /// The collider behind a Bullet object (and, for a body, its compound child).
    [[nodiscard]] static Collider* ColliderOf(const btCollisionObject* object, int childIndex);

private:
    struct Callbacks;
    struct Touch {
        uint64_t keyA, keyB;
        Collider* a;
        Collider* b;
        const btCollisionObject* objectA;
        const btCollisionObject* objectB;
        Vector3 point;
        Vector3 normal;  // from a towards b
        float separation;
        bool trigger;
        uint32_t order = 0;  // place in the gathering: keeps one pair's points in Bullet's order
    };
    struct Pair {
        uint64_t keyA, keyB;
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger;
    };

    // Physics3DSync.cpp
    void SyncBody(Rigidbody& body);
    void SyncCollider(Collider& collider);
    void SyncJoint(ConfigurableJoint& joint);
    void RebuildCompound(Rigidbody& body);
    void ReleaseOwnObject(Collider& collider);
    void ReleaseJoint(ConfigurableJoint& joint);
    void DetachFromBody(Collider& collider);
    void FlushGraveyard();
    // Physics3DWorld.cpp
    void BeforeStep();
    void AfterStep();
    // Physics3DContacts.cpp
    void GatherTouches();
    void QueueContactEvents();
    void QueueEvent(ContactPhase phase, const Pair& pair, const Touch* first, size_t count);
    void EndPairsOf(const Collider& collider, bool notify);
    [[nodiscard]] float Reach(Vector3 origin) const;

    std::unique_ptr<Callbacks> callbacks_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<ConfigurableJoint*> joints_;
    struct Retired {  // Bullet parts of components disabled while the world was locked
        std::unique_ptr<btCollisionObject> object;
        std::unique_ptr<btCollisionShape> shape;
        std::unique_ptr<btCollisionShape> spareShape;
        std::unique_ptr<btMotionState> motion;
    };
    std::vector<Retired> graveyard_;
    ContactDispatcher<Collider, Collision, Contact3DMessages> dispatcher_;
    std::vector<Touch> touches_;
    std::vector<Pair> pairs_;
    std::vector<Pair> nextPairs_;
    uint64_t nextSerial_ = 1;
    uint32_t bodyEpoch_ = 1;
    uint32_t matrixRevision_ = ~0u;
    Vector3 gravity_{0, 0, 0};
    App::HookId hook_ = 0;
    bool stepping_ = false;
    bool syncing_ = false;
};

}  // namespace engine
