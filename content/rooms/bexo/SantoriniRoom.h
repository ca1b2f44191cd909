#pragma once
// The Santorini room (level 5 of chapter 1): a terrace whose seven objects come out of the first
// box; once they are all placed the camera moves to the origin and the roof terrace appears with
// a second box of six. Its plant pots throw shadows by the shelf they stand on, the dog hops onto
// its bed once the bed is placed, and a bougainvillea springs from the placed vase.

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace game::content {

/// Where the camera starts, and the area it may show.
inline constexpr float kSantoriniCameraStartX = -7;
inline constexpr engine::Rect kSantoriniViewZone{-14, -20, 28, 40};
/// Where the two boxes stand.
inline constexpr engine::Vector3 kSantoriniBox1At{-7, -4, 0};
inline constexpr engine::Vector3 kSantoriniBox2At{0.5f, -4, 0};

void BuildSantoriniScene();

}  // namespace game::content
