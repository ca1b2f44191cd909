#pragma once
// What the home room asks of the home screen it stands on: the menu camera over the room and the
// reveal of the level list. The home screen installs itself when it wakes and is gone with the
// menu scene.

#include "engine/core/Statics.h"
#include "engine/object/InterfaceRef.h"
#include "engine/task/Task.h"

namespace game {

class HomeScreen {
public:
    /// The installed home screen; null when none is or its object has been destroyed.
    [[nodiscard]] static HomeScreen* Get() { return installed.get(); }
    /// Set by the home screen when it wakes.
    static inline engine::InterfaceRef<HomeScreen> installed;

    /// Gives the menu camera the room camera's size and activates it.
    virtual void OpenCameraMenu() = 0;
    /// Zooms the menu camera out to the room's menu zoom; completes 500 ms of real time later.
    virtual engine::Task<> ShowCameraMenuEffect() = 0;
    /// Raises the menu camera over the room and shows the level list, widgets and menu banner.
    virtual void MoveCameraMenu() = 0;

protected:
    HomeScreen() = default;
    HomeScreen(const HomeScreen&) = default;
    HomeScreen& operator=(const HomeScreen&) = default;
    ~HomeScreen() = default;

private:
    static inline engine::StaticReset installedReset{installed};
};

}  // namespace game
