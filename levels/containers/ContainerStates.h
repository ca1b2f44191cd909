#pragma once
// The states of the tap-toggled furniture. Each kind has its own values: the curtains order
// Close before Open, the others Open before Close. None until the furniture first sets a state.

#include <cstdint>

namespace game {

enum class HBathCurtainState : int32_t { None = 0, Close = 1, Open = 2 };
enum class HMirrorFrameState : int32_t { None = 0, Open = 1, Close = 2 };
enum class DoorState : int32_t { None = 0, Open = 1, Close = 2 };
enum class HFridgeDoorState : int32_t { None = 0, Open = 1, Close = 2 };

}  // namespace game
