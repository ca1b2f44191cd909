#pragma once
// A frame-time read-out for diagnostics: the smoothed frame time, the frame rate and the time
// since its first frame.

#include <string>

#include "engine/object/Behaviour.h"

namespace game {

class HShowFPS : public engine::Behaviour {
public:
    /// Smoothed unscaled frame time, seconds.
    float deltaTime = 0;
    /// Unscaled time at its first frame, seconds.
    float timeStartPlay = 0;

    void Start() override;
    void Update() override;
    /// "12.3 ms (81 fps) | time: 01:02:003".
    [[nodiscard]] std::string Label() const;
};

}  // namespace game
