#pragma once
// Keeps its scene object (the root it belongs to) alive when scenes are replaced.

#include "engine/object/Behaviour.h"

namespace game {

class KeepAcrossScenes : public engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace game
