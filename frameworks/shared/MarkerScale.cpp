/*
 * Sets the marker's starting scale at once, then starts a tween whose out-back ease runs slightly
 * past the target before coming to rest on it.
 */
#include "frameworks/shared/MarkerScale.h"

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void SettleMarker(engine::Transform* marker, float from, float to, float seconds) {
    marker->SetLocalScale(engine::Vector3::one() * from);
    engine::tween::Scale(marker, to, seconds).SetEase(engine::Ease::OutBack);
    marker->SetLocalRotation(engine::Quaternion::identity());
}

}  // namespace game
