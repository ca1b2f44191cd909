#pragma once
// The Bexo Compass marker: shown 0.3 units from the holder of a picked object at a random angle,
// it settles from its disappear scale to its appear scale and turns slowly.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/object/Ref.h"
#include "frameworks/bexo/BexoUnit.h"
#include "frameworks/bexo/ConfigCompassScale.h"

namespace game {

class BexoRoomItemBase;

class BexoRoomCompass : public BexoUnit {
public:
    /// The first entry of the target's size is used.
    std::vector<bexo::ConfigCompassScale> config;
    engine::Ref<engine::AudioClip> activeSfx;
    /// Degrees per second, clockwise as the camera sees it.
    float speedRotate = 30;
    /// Seconds of the settle.
    float durationScale = 0.5f;
    /// World units from the holder.
    float radius = 0.3f;
    engine::Ref<BexoRoomItemBase> itemTarget;

    /// Places the marker beside the object's nearest target holder and shows it.
    void OnAppear(BexoRoomItemBase* item);
    void OnDisAppear();
    /// The settle by the target's size; logs "Item Target null" or "Config scale is null".
    void OnEnable() override;
    void Update() override;
};

}  // namespace game
