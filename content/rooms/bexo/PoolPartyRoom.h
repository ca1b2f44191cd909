#pragma once
// Room 501 (level 6 of chapter 1), the pool party: nine objects in one box, the party table,
// bar and DJ stand first (the cake only once the cloth is laid), then the pool things; its end
// scene plays the party sound for a random 8 to 10 s.

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace game::content {

inline constexpr engine::Rect kPoolPartyViewZone{-12, -20, 24, 40};
inline constexpr engine::Vector3 kPoolPartyBoxAt{0, -4, 0};

void BuildPoolPartyScene();

}  // namespace game::content
