#pragma once
// What the home room asks outside the room frameworks: the home screen around it (the menu's
// camera and the star flight to its chest) and analytics. The menu implements the two home
// screen interfaces, so this library never includes the menu; the room reaches analytics only
// through the functions below.

#include <cstdint>

#include "core/statics/Static.h"
#include "engine/object/Behaviour.h"
#include "engine/routine/Routine.h"
#include "engine/task/Task.h"

namespace game {

/// The home screen that the home room stands behind.
class HomeScreen {
public:
    virtual ~HomeScreen() = default;
    /// The menu's camera takes the room camera's present size and becomes active.
    virtual void OpenCameraMenu() = 0;
    /// The menu's camera zooms out over the room; completes when the effect has played.
    virtual engine::Task<> ShowCameraMenuEffect() = 0;
    /// The menu's camera rises and the level list shows.
    virtual void MoveCameraMenu() = 0;

    /// The home screen among the loaded scenes' active behaviours; null when there is none.
    [[nodiscard]] static HomeScreen* Find();
};

/// The flight of the stars earned since the chest last showed them, run on the home room.
class StarChestFlight {
public:
    virtual ~StarChestFlight() = default;
    virtual engine::Routine ShowStarForChest() = 0;
};

/// Analytics of the home room; each call is skipped while the analytics service is absent.
class HomeRoomTracking {
public:
    HomeRoomTracking() = delete;
    static void StartTutorial();
    static void CompletedTutorial();
    static void LevelStart(int32_t retryTime);
    /// duration: whole seconds.
    static void LevelComplete(int32_t retryTime, int32_t duration, const Static::BoosterCounts& boosters);
};

}  // namespace game
