/*
 * Places, grows and spins the marker. Show stores the target and size, sets the position and then
 * calls UpdateState, which picks the scales for that size; Update turns the marker from then on
 * until Hide switches the object off.
 */
#include "frameworks/kestrum/CompassController.h"

#include <cmath>

#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace game::kestrum {

void CompassController::Show(engine::Transform* target, ItemSize size) {
    if (!target) return;
    _target = target;
    _size = size;
    PlayClip(_activeSoundData);
    const float angle = engine::Random::Range(0.0f, 360.0f) * engine::Mathf::Deg2Rad;
    const engine::Transform* parent = transform()->parent();
    // SetLocalPosition works in the parent's space, so the target is brought into it first. A
    // target at (2, 1) with radius 0.5 and an angle of 90 degrees puts the marker at (2, 1.5).
    const engine::Vector3 at = parent ? parent->InverseTransformPoint(target->position()) : target->position();
    // The room is 3D: the marker takes the slot's depth too, or it would float away from it.
    transform()->SetLocalPosition({at.x + std::cos(angle) * _radius, at.y + std::sin(angle) * _radius, at.z});
    gameObject()->SetActive(true);
    UpdateState();
}

void CompassController::Hide() { gameObject()->SetActive(false); }

void CompassController::UpdateState() {
    if (!_target) {
        engine::Log::Error("Compass target is null");
        return;
    }
    const ConfigCompassScale* config = nullptr;
    for (const ConfigCompassScale& entry : _configs)
        if (entry.itemSize == _size) {
            config = &entry;
            break;
        }
    // Without an entry for the size, the scale and rotation stay as they were.
    if (!config) {
        engine::Log::Error("Compass config scale is null");
        return;
    }
    // Set before the tween, which grows from the scale it finds.
    transform()->SetLocalScale(engine::Vector3::one() * config->sizeDisappearScale);
    engine::tween::Scale(transform(), config->sizeAppearScale, _scaleDuration).SetEase(engine::Ease::OutBack);
    transform()->SetLocalRotation(engine::Quaternion::identity());
}

void CompassController::Update() { transform()->Rotate({0, 0, -_rotationSpeed * engine::Time::deltaTime()}); }

}  // namespace game::kestrum
