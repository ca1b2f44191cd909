#pragma once
// Drawing aids of the authoring tool. This build has no authoring tool, so they draw nothing and
// never change play.

#include "engine/math/Color.h"

namespace game {

class GizmoUtility {
public:
    GizmoUtility() = delete;

    /// A wire rectangle of (xMin, yMin, width, height) world units in colour, in the authoring
    /// tool's gizmo pass; nothing elsewhere.
    static void DrawRect(float xMin, float yMin, float width, float height, engine::Color color);
};

}  // namespace game
