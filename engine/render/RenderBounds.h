#pragma once
// Local bounds carried into world space through a transform.

#include "engine/math/Bounds.h"
#include "engine/object/Transform.h"

namespace engine {

/// The world-space box around the eight transformed corners of `local`.
[[nodiscard]] Bounds TransformBounds(const Transform& transform, const Bounds& local);

}  // namespace engine
