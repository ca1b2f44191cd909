#include "toolkit/tool/FollowCameraInsideWorldBound2D.h"

#include <algorithm>

#include "engine/app/Time.h"

namespace game {
namespace {

// The view's centre along one axis: kept inside the bound, or the bound's middle when the view
// is as large as the bound or larger.
float Inside(float p, float boundMin, float boundSize, float halfView) {
    if (boundSize > 2 * halfView) return std::clamp(p, boundMin + halfView, boundMin + boundSize - halfView);
    return boundMin + boundSize / 2;
}

}  // namespace

void FollowCameraInsideWorldBound2D::LateUpdate() {
    const engine::Transform* target = targets.ValueHighestPriority();
    if (!target) return;
    const engine::Vector3 p = target->position();
    const float s = followCamera->orthographicSize, sw = s * followCamera->aspect();
    const float x = Inside(p.x, worldBound.x, worldBound.width, sw);
    const float y = Inside(p.y, worldBound.y, worldBound.height, s);
    const float t = std::clamp(lerpSpeed * 50 * engine::Time::deltaTime(), 0.0f, 1.0f);
    engine::Transform* camera = followCamera->transform();
    engine::Vector3 position = camera->position();
    position.x += (x - position.x) * t;
    position.y += (y - position.y) * t;
    camera->SetPosition(position);
}

}  // namespace game
