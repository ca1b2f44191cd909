/*
 * Moves an object around its anchor with one cosine and one sine of the same angle, computed from
 * the clock, so frame rate does not change the path.
 */
#include "toolkit/anim/LoopAnimVibratePosition.h"

#include <cmath>
#include <numbers>

#include "engine/app/Time.h"
#include "engine/math/Random.h"

namespace game {

void LoopAnimVibratePosition::OnEnable() {
    cachedTransform = transform();
    initialPosition = cachedTransform->localPosition();
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    // The two draws are independent: equal ones give a circle, while Y a quarter turn ahead of X
    // gives a straight line.
    randomOffsetX = engine::Random::Range(0.0f, kTurn);
    randomOffsetY = engine::Random::Range(0.0f, kTurn);
}

void LoopAnimVibratePosition::Update() {
    const float angle = engine::Time::time() * frequency;
    engine::Vector3 p = initialPosition;
    p.x += amplitude * std::cos(angle + randomOffsetX);
    p.y += amplitude * std::sin(angle + randomOffsetY);
    cachedTransform->SetLocalPosition(p);
}

void LoopAnimVibratePosition::OnDisable() { cachedTransform->SetLocalPosition(initialPosition); }

}  // namespace game
