#pragma once
// The pan axes and zoom kinds of the Zarim camera.

#include <cstdint>

namespace game {

enum class OnlyMoveAxis : int32_t { None = 0, XAxis = 1, YAxis = 2 };

enum class ZoomType : int32_t { None = 0, ZoomIn = 1, ZoomOut = 2 };

}  // namespace game
