#pragma once
// Bullet's machinery and its hook into the world: the pair filter that applies the layer matrix
// and the rule that a pair needs a dynamic body, or a body and a trigger. Internal to the 3D
// physics.

#include <btBulletDynamicsCommon.h>

#include "engine/physics/3d/Physics3DWorld.h"

namespace engine {

/// What a Bullet object stands for (its user index).
enum ObjectTag : int { kStaticColliderTag = 1, kBodyTag = 2 };

struct Physics3DWorld::Callbacks {
    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
    };
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    PairFilter filter;
};

}  // namespace engine
