#pragma once
// The App's 2D physics: one Box2D world, stepped in FramePhase::FixedStep by Time::fixedDeltaTime.
//
// Components register themselves when enabled; the world brings Box2D up to date with them
// ("sync": transforms, settings, bodies, joints) before each step and each query. A sync visits
// only the colliders whose transforms were set since it last ran, unless a Watched setting was
// assigned or a body came or went, so a still room costs nothing to sync. Contacts are
// gathered after the step and handed out then, never from inside Box2D. While the step and its
// messages run the world is locked: colliders, bodies and joints enabled meanwhile join at the
// next sync, and the Box2D parts of those disabled meanwhile are destroyed once the messages are
// delivered (queries already pass them over).

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/app/App.h"
#include "engine/math/Bounds.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/2d/Affine2.h"
#include "engine/physics/2d/ColliderShape2D.h"
#include "engine/physics/2d/Collision2D.h"
#include "engine/physics/2d/NearPointFixtures.h"
#include "engine/physics/2d/RaycastHit2D.h"

class b2Body;
class b2Contact;
class b2Fixture;
class b2Joint;
class b2World;

namespace engine {

class Collider2D;
class Joint2D;
class Rigidbody2D;

/// How contact messages reach behaviours (see ContactDispatcher).
struct Contact2DMessages {
    static void Send(Behaviour& receiver, ContactPhase phase, bool trigger, Collider2D* other, const Collision2D& collision);
    static GameObject* BodyObject(const Collider2D& collider);
    static void Refresh(Collision2D& collision, Collider2D* self, Collider2D* other);
    static void Clear(Collision2D& collision);
};

class Physics2DWorld final : public AppService {
public:
    Physics2DWorld();
    ~Physics2DWorld() override;

    /// The running App's world, made on first use.
    static Physics2DWorld& Current();
    /// The running App's world if one was made, else nullptr.
    static Physics2DWorld* Find();

    /// Brings Box2D up to date with the components; does nothing while the world is locked.
    void Sync();
    /// Sync, one Box2D step of `seconds`, poses written back, contact messages handed out.
    void Step(float seconds);
    /// True during the Box2D step and while its messages are delivered.
    [[nodiscard]] bool locked() const { return stepping_ || dispatcher_.dispatching(); }

    // Queries; each syncs first. `mask` selects colliders by their object's layer.
    /// The overlapping collider with the lowest transform z (the nearest to a camera looking
    /// along +z), the earliest registered among equals.
    [[nodiscard]] Collider2D* OverlapPoint(Vector2 point, int32_t mask);
    /// Fills `out` (cleared first) in the order of OverlapPoint's choice.
    void OverlapPointAll(Vector2 point, int32_t mask, std::vector<Collider2D*>& out);
    /// The colliders of OverlapPointAll, unsorted: a collider of several pieces may come more
    /// than once. For callers that rank the colliders themselves and ask again near the last
    /// point (a pointer): the fixtures around it are kept while nothing in Box2D moved, came or
    /// went, so that such a query walks no tree.
    void OverlapPointUnordered(Vector2 point, int32_t mask, std::vector<Collider2D*>& out);
    /// For components that change Box2D bodies themselves (a teleport, a switch of type):
    /// forgets what the point queries kept (they also keep each collider's layer and trigger
    /// flag), and has the next fixed step run Box2D's.
    void TreeChanged() {
        ++treeRevision_;
        Edited();
    }
    /// How many fixed steps ran Box2D's step; a fixed step in which nothing can move leaves it out.
    [[nodiscard]] uint64_t box2DSteps() const { return box2DSteps_; }
    /// Whether the point queries keep every fixture of the world at present, rather than those
    /// round the last point.
    [[nodiscard]] bool pointQueriesKeepWholeWorld() const { return nearPoint_.keepsWholeWorld(); }
    /// The first results.size() of OverlapPointAll; returns how many were written.
    int OverlapPointNonAlloc(Vector2 point, int32_t mask, std::span<Collider2D*> results);
    [[nodiscard]] Collider2D* OverlapCircle(Vector2 center, float radius, int32_t mask);
    void OverlapCircleAll(Vector2 center, float radius, int32_t mask, std::vector<Collider2D*>& out);
    /// The nearest hit along the ray; `direction` need not be unit length.
    [[nodiscard]] RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int32_t mask);

    /// Syncs the collider at the next sync whatever else changed (a setting set through a setter).
    void Resync(Collider2D& collider);

    /// Whether a query with this mask reports the collider (layer, and triggers as set).
    [[nodiscard]] bool Accepts(const Collider2D& collider, int32_t mask) const;
    [[nodiscard]] Bounds BoundsOf(const Collider2D& collider) const;
    [[nodiscard]] bool Contains(const Collider2D& collider, Vector2 point) const;
    /// The world z of a collider in the world: as placed by the last sync (every query syncs
    /// first), or read now while locked.
    [[nodiscard]] float DepthOf(const Collider2D& collider) const;

    // Registration, called by the components as they are enabled and disabled.
    void Add(Collider2D* collider);
    /// Ends the collider's contacts with exit messages unless `notify` is false (a component
    /// being deleted without having been disabled).
    void Remove(Collider2D* collider, bool notify = true);
    void Add(Rigidbody2D* body);
    void Remove(Rigidbody2D* body);
    void Add(Joint2D* joint);
    void Remove(Joint2D* joint);
    /// Sets the Box2D mass of a body from its settings and colliders.
    void ApplyMass(Rigidbody2D& body);

private:
    struct Callbacks;
    struct Touch {  // one touching Box2D contact (or kinematic trigger overlap), a before b
        uint64_t keyA, keyB;
        Collider2D* a;
        Collider2D* b;
        b2Body* bodyA;
        b2Body* bodyB;
        b2Contact* contact;  // null for kinematic trigger overlaps
        bool flipped;        // Box2D's fixture A is our b
        bool trigger;
        uint32_t order = 0;  // place in the gathering: keeps one pair's pieces in Box2D's order
    };
    struct Pair {  // a pair of colliders in touch after the last step
        uint64_t keyA, keyB;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        bool trigger;
    };

    // Sync (Physics2DSync.cpp)
    // The passes of Sync, each run only when its cause is there; kept out of it so that a sync
    // with nothing to do is its tests alone.
    [[gnu::noinline]] void TakeGravity(Vector2 gravity);
    [[gnu::noinline]] void TakeLayerMatrix();
    [[gnu::noinline]] void SyncBodies();
    [[gnu::noinline]] void SyncAllColliders();
    [[gnu::noinline]] void SyncChangedColliders();
    [[gnu::noinline]] void ApplyMasses();
    [[gnu::noinline]] void SyncJoints();
    void SyncBody(Rigidbody2D& body);
    void SyncCollider(Collider2D& collider);
    void SyncJoint(Joint2D& joint);
    void RebuildFixtures(Collider2D& collider, b2Body& host, const Affine2& toHost);
    void ReleaseFixtures(Collider2D& collider);
    void ReleaseOwnStatic(Collider2D& collider);
    void ReleaseJoint(Joint2D& joint);
    void FlushGraveyard();
    void ForgetJoint(b2Joint* joint);
    void ForgetFixture(b2Fixture* fixture);
    // Step (Physics2DWorld.cpp)
    /// An edit of Box2D's world outside its step that its next step must see.
    void Edited() { ++editRevision_; }
    [[nodiscard]] bool NothingCanMove(float seconds) const;
    void BeforeStep(float seconds);
    void AfterStep();
    void WriteBack(Rigidbody2D& body);
    // Contacts (Physics2DContacts.cpp)
    void GatherTouches();
    void GatherKinematicTriggers();
    void QueueContactEvents();
    void QueueEvent(ContactPhase phase, const Pair& pair, const Touch* first, size_t count);
    void EndPairsOf(const Collider2D& collider, bool notify);
    [[nodiscard]] bool LayersCollide(const Collider2D& a, const Collider2D& b) const;
    // Queries (Physics2DQueries.cpp)
    /// Clears `out` and fills it from a walk of Box2D's tree, unsorted.
    void CollectAtPoint(Vector2 point, int32_t mask, std::vector<Collider2D*>& out);
    void SortByDepth(std::vector<Collider2D*>& colliders);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Callbacks> callbacks_;
    b2Body* ground_ = nullptr;  // fixed end of target joints and world-anchored springs
    std::vector<Collider2D*> colliders_;  // in registration order (by serial)
    std::vector<Component*> changed_;     // colliders to sync: moved, new, or asked (Resync)
    std::vector<Collider2D*> toSync_;     // scratch of SyncChangedColliders
    uint64_t settingsSeen_ = UINT64_MAX;  // WatchedSettings::assignments at the last full pass
    uint32_t epochSeen_ = 0;              // bodyEpoch_ at the last full pass
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Joint2D*> joints_;
    std::vector<b2Fixture*> deadFixtures_;
    std::vector<b2Body*> deadBodies_;
    ContactDispatcher<Collider2D, Collision2D, Contact2DMessages> dispatcher_;
    std::vector<Touch> touches_;
    std::vector<Pair> pairs_;
    std::vector<Pair> nextPairs_;
    ColliderShapes2D shapes_;
    std::vector<Collider2D*> found_;
    std::vector<std::pair<float, Collider2D*>> byDepth_;  // scratch of SortByDepth
    NearPointFixtures nearPoint_;
    // Changes whenever Box2D's tree may have changed: a fixture or body made, moved, destroyed
    // or switched.
    uint64_t treeRevision_ = 1;
    // Changes whenever the engine edits Box2D's bodies, fixtures, joints, filtering, masses or
    // gravity. Per-body motion settings (velocity, forces, damping, gravity scale, sleep) do not
    // count: Box2D reads them only while solving an awake body, and those that start motion wake it.
    uint64_t editRevision_ = 1;
    uint64_t editsStepped_ = 0;  // editRevision_ when Box2D last stepped
    float secondsStepped_ = 0;   // that step's length: Box2D scales carried impulses by the ratio
    uint64_t box2DSteps_ = 0;
    uint64_t nextSerial_ = 1;
    uint32_t bodyEpoch_ = 1;  // changes whenever a Box2D body of a Rigidbody2D comes or goes
    uint32_t matrixRevision_ = ~0u;
    Vector2 gravity_{0, 0};
    App::HookId hook_ = 0;
    bool stepping_ = false;
    bool syncing_ = false;
};

}  // namespace engine
