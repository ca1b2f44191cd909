/*
 * Takes a rectangle and a colour and returns without using them.
 */
#include "foundation/gizmo/GizmoUtility.h"

namespace game {

void GizmoUtility::DrawRect(float, float, float, float, engine::Color) {}

}  // namespace game
