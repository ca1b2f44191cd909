/*
 * Computes where the camera's centre may be so that the view stays inside the authored area.
 * LimitsOf moves the edges in by half the view, and the three public methods share its result.
 * Panning clamps to those limits with Hold, while the edge follow uses Snap, which changes a value
 * only near or beyond a limit. Limits follow the camera's present size, so they shift during a
 * zoom.
 */
#include "frameworks/home/CameraMoveConfig.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace game {

namespace {
// The same depth as the point the manual zoom out recentres on, so pans and follows leave the
// camera's z there.
constexpr float kCameraZ = -10;

struct Limits {
    float xLow, xHigh, yLow, yHigh;
};

// orthographicSize is half the view's height, and times the aspect half its width. With size 5,
// aspect 0.5 and edges at -10 and 10, x may run from -7.5 to 7.5.
Limits LimitsOf(const CameraMoveConfig& config, const engine::Camera& camera) {
    const float o = camera.orthographicSize, a = camera.aspect();
    return {config.minHorizontal + o * a, config.maxHorizontal - o * a, config.minVerticle + o, config.maxVerticle - o};
}

// Raised to the low limit, then lowered to the high one, so the high limit wins when they cross.
float Hold(float v, float low, float high) { return std::min(std::max(v, low), high); }

float Snap(float v, float low, float high, bool& near) {
    float result = v;
    if (v - low <= CameraMoveConfig::kFollowSnap) {
        result = low;
        near = true;
    }
    if (high - v <= CameraMoveConfig::kFollowSnap) {
        result = high;
        near = true;
    }
    return result;
}
}  // namespace

std::array<float, 4> CameraMoveConfig::GetBounc(const engine::Camera& camera) const {
    const float o = camera.orthographicSize, a = camera.aspect();
    std::array<float, 4> bounds{-o * a, o * a, -o, o};
    const Limits limits = LimitsOf(*this, camera);
    if (usingHorizontalMove) {
        bounds[0] = limits.xLow;
        bounds[1] = limits.xHigh;
    }
    if (usingVerticleMove) {
        bounds[2] = limits.yLow;
        bounds[3] = limits.yHigh;
    }
    return bounds;
}

engine::Vector3 CameraMoveConfig::ValidTargetPos(engine::Vector3 target, const engine::Camera& camera,
                                                 engine::Vector2 offset) const {
    const Limits limits = LimitsOf(*this, camera);
    const float x = usingHorizontalMove ? Hold(target.x + offset.x, limits.xLow, limits.xHigh) : target.x;
    const float y = usingVerticleMove ? Hold(target.y + offset.y, limits.yLow, limits.yHigh) : target.y;
    return {x, y, kCameraZ};
}

std::pair<bool, engine::Vector3> CameraMoveConfig::ValidTargetPosWithFollowFunction(engine::Vector3 target,
                                                                                    const engine::Camera& camera,
                                                                                    engine::Vector2 offset) const {
    const Limits limits = LimitsOf(*this, camera);
    bool near = false;
    const float x = usingHorizontalMove ? Snap(target.x + offset.x, limits.xLow, limits.xHigh, near) : target.x;
    const float y = usingVerticleMove ? Snap(target.y + offset.y, limits.yLow, limits.yHigh, near) : target.y;
    return {near, {x, y, kCameraZ}};
}

}  // namespace game
