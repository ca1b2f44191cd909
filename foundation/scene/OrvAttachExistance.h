#pragma once
// Mirrors this object's presence onto another object or component: shown when this one is,
// hidden when it is (or the other way round when inverted), and destroyed with it.

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace game {

class OrvAttachExistance : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target;
    /// Wins over target for activation; target is still the one destroyed.
    engine::Ref<engine::Behaviour> targetMono;
    bool enable = true;
    bool disable = true;
    bool destroy = true;
    bool inverted = false;

    void OnEnable() override { Mirror(enable, !inverted); }
    void OnDisable() override { Mirror(disable, inverted); }
    void OnDestroy() override {
        if (destroy && target) engine::Object::Destroy(target.get());
    }

private:
    void Mirror(bool when, bool state) {
        if (!when) return;
        if (targetMono) targetMono->SetEnabled(state);
        else if (target) target->SetActive(state);
    }
};

}  // namespace game
