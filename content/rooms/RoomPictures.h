#pragma once
// What every content room is built from: pictures of placeholder art and sound clips by key.

#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class AudioClip;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game::content {

/// A new object at the world point `at` (under `parent` when given) drawing the art `art`.
engine::SpriteRenderer* Picture(const std::string& name, const std::string& art, engine::Vector3 at, int order,
                                engine::Transform* parent = nullptr);
/// The clip registered under `key`.
[[nodiscard]] engine::AudioClip* Clip(const char* key);

}  // namespace game::content
