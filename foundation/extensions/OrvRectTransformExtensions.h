#pragma once
// UI rectangle helpers: the anchored position and the four edge offsets of a stretched element
// (offset-min holds (left, bottom), offset-max holds (-right, -top)).

#include "engine/ui/RectTransform.h"

namespace game::OrvExtensionMethods {

void AddAnchoredPosition(engine::RectTransform* rt, float x, float y);
void AddAnchoredPositionX(engine::RectTransform* rt, float value);
void AddAnchoredPositionY(engine::RectTransform* rt, float value);
void SetLeftRightTopBottom(engine::RectTransform* rt, float left, float right, float top, float bottom);
void SetLeft(engine::RectTransform* rt, float val);
void SetBottom(engine::RectTransform* rt, float val);
void SetRight(engine::RectTransform* rt, float val);
void SetTop(engine::RectTransform* rt, float val);
[[nodiscard]] float GetLeft(const engine::RectTransform* rt);
[[nodiscard]] float GetBottom(const engine::RectTransform* rt);
[[nodiscard]] float GetRight(const engine::RectTransform* rt);
[[nodiscard]] float GetTop(const engine::RectTransform* rt);

}  // namespace game::OrvExtensionMethods
