/*
 * Shows a spinning marker beside an item's place. OnAppear stores the target and position first
 * and activates the object last, because OnEnable reads the target's size to choose the grow
 * animation.
 */
#include "frameworks/zarim/HCompassController.h"

#include <cmath>

#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "foundation/audio/AudioManager.h"
#include "frameworks/shared/MarkerScale.h"
#include "frameworks/zarim/HRoomItemBase.h"

namespace game {

void HCompassController::OnAppear(HRoomItemBase* item) {
    if (activeSfx) AudioManager::PlaySFX(std::vector<engine::Ref<engine::AudioClip>>{activeSfx});
    itemTarget = item;
    // A random angle picks a point on the circle of `radius` around the place: with radius 0.5 and
    // 90 degrees, a place at (2, 3) puts the marker at (2, 3.5).
    const float angle = static_cast<float>(engine::Random::Range(0, 360)) * engine::Mathf::Deg2Rad;
    const engine::Vector3 place = item->GetPlaceHolderPosition();
    Tf()->SetPosition({place.x + std::cos(angle) * radius, place.y + std::sin(angle) * radius, 0});
    gameObject()->SetActive(true);
}

void HCompassController::OnDisAppear() { gameObject()->SetActive(false); }

void HCompassController::OnEnable() {
    // Without a target there is no size to look up, so the marker keeps the scale it had.
    if (!itemTarget) {
        engine::Log::Error("Item target is null");
        return;
    }
    const ConfigCompassScale* scale = FirstScaleFor(config, itemTarget->Size());
    if (!scale) {
        engine::Log::Error("Config scale is null");
        return;
    }
    SettleMarker(Tf(), scale->sizeDisappearScale, scale->sizeAppearScale, durationScale);
}

void HCompassController::Update() { Tf()->Rotate({0, 0, -speedRotate * engine::Time::deltaTime()}); }

}  // namespace game
