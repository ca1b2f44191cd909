#pragma once
// The orthographic camera every content scene looks through: 9.6 units of half height, so that
// a 1080x1920 screen shows 10.8 by 19.2 units.

#include <string>

#include "engine/math/Color.h"

namespace engine {
class Camera;
}

namespace game::content {

/// A camera at (0, 0, -10) looking along +z; tagged "MainCamera" when `main`.
engine::Camera* BuildSceneCamera(const std::string& name, engine::Color background, bool main);

}  // namespace game::content
