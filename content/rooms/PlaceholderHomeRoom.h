#pragma once
// Stands in for the home room (level 0 of chapter 1) until the room frameworks bring the real
// one: it loads like any level, ends its intro in ReadyPlay and stays there.

#include "core/level/LevelRoomBase.h"
#include "engine/routine/Routine.h"

namespace game::content {

class PlaceholderHomeRoom : public LevelRoomBase {
public:
    void LoadingState() override;
    /// The home screen's backdrop is never played: no first touch, no clock.
    void Update() override {}

private:
    engine::Routine Intro();
};

/// The scene "Level100": a camera over a floor and the room's controller.
void BuildHomeRoomScene();

}  // namespace game::content
