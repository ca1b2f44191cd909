/*
 * Shifts a UI rectangle's anchored position and reads or writes its distances from the four edges.
 * Right and top change sign on the way in and out, so callers use positive numbers for an inset on
 * every side.
 */
#include "foundation/extensions/OrvRectTransformExtensions.h"

namespace game::OrvExtensionMethods {

void AddAnchoredPosition(engine::RectTransform* rt, float x, float y) {
    rt->SetAnchoredPosition(rt->anchoredPosition() + engine::Vector2{x, y});
}
void AddAnchoredPositionX(engine::RectTransform* rt, float value) { AddAnchoredPosition(rt, value, 0); }
void AddAnchoredPositionY(engine::RectTransform* rt, float value) { AddAnchoredPosition(rt, 0, value); }

void SetLeftRightTopBottom(engine::RectTransform* rt, float left, float right, float top, float bottom) {
    rt->SetOffsetMin({left, bottom});
    rt->SetOffsetMax({-right, -top});
}
// Each single-edge setter writes back the other half of the pair unchanged, so the four can be
// called in any order.
void SetLeft(engine::RectTransform* rt, float val) { rt->SetOffsetMin({val, rt->offsetMin().y}); }
void SetBottom(engine::RectTransform* rt, float val) { rt->SetOffsetMin({rt->offsetMin().x, val}); }
// SetRight(20) stores -20, which GetRight turns back into 20.
void SetRight(engine::RectTransform* rt, float val) { rt->SetOffsetMax({-val, rt->offsetMax().y}); }
void SetTop(engine::RectTransform* rt, float val) { rt->SetOffsetMax({rt->offsetMax().x, -val}); }
float GetLeft(const engine::RectTransform* rt) { return rt->offsetMin().x; }
float GetBottom(const engine::RectTransform* rt) { return rt->offsetMin().y; }
float GetRight(const engine::RectTransform* rt) { return -rt->offsetMax().x; }
float GetTop(const engine::RectTransform* rt) { return -rt->offsetMax().y; }

}  // namespace game::OrvExtensionMethods
