#pragma once
// Runs a step of a test's room set-up when the room's build ends, before any first frame: by
// then every object the build makes exists.

#include <functional>

#include "engine/object/Behaviour.h"

namespace game::testing {

class AtAwake : public engine::Behaviour {
public:
    std::function<void()> run;
    void Awake() override { run(); }
};

}  // namespace game::testing
