#pragma once
// The home screen "Menu": its canvas and its own camera; the home room joins it on the first frame.

namespace game::content {

void BuildMenuScene();

}  // namespace game::content
