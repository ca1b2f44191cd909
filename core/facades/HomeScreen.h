#pragma once
// What the home room asks of the home screen it stands on: the menu camera over the room and the
// reveal of the level list. The home screen installs itself when it wakes and is gone with the
// menu scene.

#include "core/facades/Installable.h"
#include "engine/task/Task.h"

namespace game {

class HomeScreen : public Installable<HomeScreen> {
public:
    /// Gives the menu camera the room camera's size and activates it.
    virtual void OpenCameraMenu() = 0;
    /// Zooms the menu camera out to the room's menu zoom; completes 500 ms of real time later.
    virtual engine::Task<> ShowCameraMenuEffect() = 0;
    /// Raises the menu camera over the room and shows the level list, widgets and menu banner.
    virtual void MoveCameraMenu() = 0;

protected:
    ~HomeScreen() = default;
};

}  // namespace game
