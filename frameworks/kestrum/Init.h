#pragma once
// Start-up of a Kestrum scene: asks for 60 frames per second when created.

#include "engine/object/Behaviour.h"

namespace game::kestrum {

class Init : public engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace game::kestrum
