#pragma once
// Box2D's hooks into the world: the layer filter of contacts and the notice of joints and
// fixtures that Box2D destroyed together with their body. Internal to the 2D physics.

#include <box2d/box2d.h>

#include "engine/physics/2d/Physics2DWorld.h"

namespace engine {

inline Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

struct Physics2DWorld::Callbacks {
    struct Filter final : b2ContactFilter {
        Physics2DWorld* world = nullptr;
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
            const Collider2D* ca = ColliderOf(a);
            const Collider2D* cb = ColliderOf(b);
            return ca && cb && world->LayersCollide(*ca, *cb);
        }
    };
    struct Destruction final : b2DestructionListener {
        Physics2DWorld* world = nullptr;
        void SayGoodbye(b2Joint* joint) override { world->ForgetJoint(joint); }
        void SayGoodbye(b2Fixture* fixture) override { world->ForgetFixture(fixture); }
    };
    Filter filter;
    Destruction destruction;
};

}  // namespace engine
