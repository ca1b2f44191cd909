#pragma once
// The pan axes and zoom kinds of the Bexo camera mover (the zoom kinds are the Bexo twin of the
// Zarim camera's).

#include <cstdint>

namespace game {

enum class MoveAxis : int32_t { Both = 0, XAxis = 1, YAxis = 2 };

namespace bexo {

enum class ZoomType : int32_t { None = 0, ZoomIn = 1, ZoomOut = 2 };

}  // namespace bexo
}  // namespace game
