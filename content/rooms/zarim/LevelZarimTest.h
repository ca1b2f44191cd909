#pragma once
// "LevelZarimTest": a sample room of the Zarim framework outside the level map, with an item of
// every kind (plain, shared slots, hiding into a slot's place, hiding into a place, anywhere in
// an area, a stack), a prerequisite (the cup needs the plate), a skeletal box, a camera that
// pans sideways across a room wider than the screen, the Compass marker and the landing effect.

#include <cstdint>

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace game::content {

/// Seconds on the clock: its level is not in the map.
inline constexpr int32_t kZarimTestSeconds = 300;
/// Where the box stands, and so where its items wait.
inline constexpr engine::Vector3 kBoxAt{0, -3.6f, 0};
/// The area the camera may show: x, y, width, height in world units.
inline constexpr engine::Rect kViewZone{-8, -7, 16, 14};

void BuildZarimTestScene();

}  // namespace game::content
