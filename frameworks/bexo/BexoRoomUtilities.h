#pragma once
// Small helpers every Bexo class calls: the haptic impact and the pointer as a world point.

#include "engine/math/Vector3.h"
#include "platform/haptics/Haptics.h"

namespace game {

struct BexoRoomUtilities {
    /// Asks the haptics service for an impact of that kind (the framework asks for medium ones).
    static void OnVibrate(platform::HapticType hapticType);
    /// The pointer's screen position as a world point of the main camera, with z = `indexZ`.
    [[nodiscard]] static engine::Vector3 GetMouseWorldPos(float indexZ);
};

}  // namespace game
