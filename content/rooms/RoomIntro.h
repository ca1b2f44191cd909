#pragma once
// The intro every content room plays between LoadingState and ReadyPlay: rooms wait at least a
// second, so the display has taken the level start before the room becomes ready.

namespace game::content {

/// Seconds of game time.
inline constexpr float kRoomIntroSeconds = 1.0f;

}  // namespace game::content
