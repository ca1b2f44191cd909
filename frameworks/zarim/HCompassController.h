#pragma once
// The Compass marker: a ring shown beside the place of a picked item, spinning slowly.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/object/Ref.h"
#include "frameworks/zarim/ConfigCompassScale.h"
#include "frameworks/zarim/HUMonoBehavior.h"

namespace game {

class HRoomItemBase;

class HCompassController : public HUMonoBehavior {
public:
    /// At most one entry per size is used: the first.
    std::vector<ConfigCompassScale> config;
    engine::Ref<engine::AudioClip> activeSfx;
    /// Degrees per second, clockwise as the camera sees it.
    float speedRotate = 10;
    /// Seconds of the grow.
    float durationScale = 0.5f;
    /// World units from the place.
    float radius = 0.5f;
    engine::Ref<HRoomItemBase> itemTarget;

    /// Places the marker beside the item's place and shows it.
    void OnAppear(HRoomItemBase* item);
    void OnDisAppear();
    /// Grows by the target's size record.
    void OnEnable() override;
    void Update() override;
};

}  // namespace game
