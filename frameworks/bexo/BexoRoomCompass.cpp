/*
 * Shows the Compass marker near the holder of a given object. OnAppear stores the object and
 * places the marker before activating it, because OnEnable reads itemTarget to pick the scales for
 * the settle. From then on Update turns it each frame until OnDisAppear deactivates it.
 */
#include "frameworks/bexo/BexoRoomCompass.h"

#include <cmath>

#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "foundation/audio/AudioManager.h"
#include "frameworks/shared/MarkerScale.h"
#include "frameworks/bexo/BexoRoomItemBase.h"

namespace game {

void BexoRoomCompass::OnAppear(BexoRoomItemBase* item) {
    if (activeSfx) AudioManager::PlaySFX(std::vector<engine::Ref<engine::AudioClip>>{activeSfx});
    itemTarget = item;
    // The random angle picks a point on a circle of size radius: at 90 degrees and 0.3 the marker
    // sits 0.3 straight above the holder.
    const float angle = static_cast<float>(engine::Random::Range(0, 360)) * engine::Mathf::Deg2Rad;
    // Every object has a target holder; one without has nowhere to be marked.
    RoomHolder* holder = item ? item->HolderNearest(false, false) : nullptr;
    // Without a holder the marker keeps its last position but is still shown.
    if (holder) {
        const engine::Vector3 h = holder->TF()->position();
        TF()->SetPosition({h.x + std::cos(angle) * radius, h.y + std::sin(angle) * radius, 0});
    }
    gameObject()->SetActive(true);
}

void BexoRoomCompass::OnDisAppear() { gameObject()->SetActive(false); }

void BexoRoomCompass::OnEnable() {
    if (!itemTarget) {
        engine::Log::Error("Item Target null");
        return;
    }
    const bexo::ConfigCompassScale* scale = FirstScaleFor(config, itemTarget->Size());
    if (!scale) {
        engine::Log::Error("Config scale is null");
        return;
    }
    SettleMarker(TF(), scale->sizeDisappearScale, scale->sizeAppearScale, durationScale);
}

// Scaling by the frame time keeps the turn independent of frame rate: at 30 degrees per second a
// full turn takes 12 seconds.
void BexoRoomCompass::Update() { TF()->Rotate({0, 0, -speedRotate * engine::Time::deltaTime()}); }

}  // namespace game
