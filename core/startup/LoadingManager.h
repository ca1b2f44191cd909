#pragma once
// Drives the first scene: waits for the player data, then loads the menu behind the loading screen.

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"

namespace game {

class LoadingManager : public engine::Behaviour {
public:
    /// The test builds' control on the loading screen; shown only in CheatTester builds.
    engine::Ref<engine::GameObject> gobCheat;

    void Start() override;

private:
    engine::Task<> LoadMenu();
};

}  // namespace game
