#pragma once
// Where the home room's camera may pan: an authored area that the view must stay inside, per
// axis, the layers on which a touch starts a pan, and the ease of every pan and follow move.

#include <array>
#include <cstdint>
#include <utility>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace engine {
class Camera;
}

namespace game {

struct CameraMoveConfig {
    bool usingHorizontalMove = false;
    /// World x of the area's left and right edges.
    float minHorizontal = 0;
    float maxHorizontal = 0;
    bool usingVerticleMove = false;
    /// World y of the area's bottom and top edges.
    float minVerticle = 0;
    float maxVerticle = 0;
    /// Layer mask of the surfaces a pan starts on.
    int32_t layerForMove = 0;
    engine::Ease easeCameraMove = engine::Ease::Linear;

    /// [x low, x high, y low, y high] of the camera centre: ± half the view on an axis that does
    /// not move, else the area's edges moved in by half the view.
    [[nodiscard]] std::array<float, 4> GetBounc(const engine::Camera& camera) const;
    /// (target + offset) held to the limits on each moving axis, the high limit winning when they
    /// cross; a fixed axis keeps the target's value without the offset. z is -10.
    [[nodiscard]] engine::Vector3 ValidTargetPos(engine::Vector3 target, const engine::Camera& camera,
                                                 engine::Vector2 offset) const;
    /// As ValidTargetPos, but a coordinate snaps to a limit when within 0.5 of it (or beyond);
    /// the flag tells whether any did.
    [[nodiscard]] std::pair<bool, engine::Vector3> ValidTargetPosWithFollowFunction(engine::Vector3 target,
                                                                                    const engine::Camera& camera,
                                                                                    engine::Vector2 offset) const;

    /// World units within which the follow snaps to a limit.
    static constexpr float kFollowSnap = 0.5f;
};

}  // namespace game
