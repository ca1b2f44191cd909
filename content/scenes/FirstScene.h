#pragma once
// The first scene of the build: the managers on kept objects, the loading screen with its
// SceneLoader, the popup host, and LoadingManager, which loads "Menu" once the data is there.

namespace game::content {

void BuildFirstScene();

}  // namespace game::content
