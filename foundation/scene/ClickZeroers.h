#pragma once
// Taps that put an object (or its first child) back on its parent's origin.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "foundation/audio/AudioManager.h"

namespace game {

/// On a tap released over the object's collider, while enabled: local position zero, and one of
/// its clips through the sound service.
class ZeroOnClick : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::AudioClip>> acClick;
    void OnMouseUpAsButton() override {
        if (!enabled()) return;
        transform()->SetLocalPosition(engine::Vector3::zero());
        AudioManager::PlaySFX(acClick);
    }
};

/// On a press on the object's collider: the first child's local position zero.
class ZeroChildOnClick : public engine::Behaviour {
public:
    void OnMouseDown() override {
        if (transform()->childCount() > 0) transform()->GetChild(0)->SetLocalPosition(engine::Vector3::zero());
    }
};

}  // namespace game
