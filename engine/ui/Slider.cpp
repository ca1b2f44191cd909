/*
 * Keeps one value inside a range and converts it to and from a place along an axis. Pointer input
 * goes from screen point to local point to a 0..1 share, then through SetNormalizedValue to Set,
 * where value_ is changed, shown and announced. UpdateVisuals goes the other way, turning the
 * value into anchors of the fill and handle. Both directions apply axis() and reversed(), so they
 * must stay in step.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGeometry.h"

namespace engine {

int Slider::axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

void Slider::SetMinValue(float value) {
    minValue_ = value;
    RangeChanged();
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    RangeChanged();
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    RangeChanged();
}

void Slider::RangeChanged() {
    // The visuals before the value: a listener told of the clamped value may destroy the slider.
    UpdateVisuals();
    Set(value_, true);
}

float Slider::ClampValue(float value) const {
    // Taking the smaller and larger bound lets the range run backwards: with minValue_ 10 and
    // maxValue_ 0, a value of 12 becomes 10.
    float clamped =
        Mathf::Clamp(value, Mathf::Min(minValue_, maxValue_), Mathf::Max(minValue_, maxValue_));
    if (wholeNumbers_) clamped = std::round(clamped);
    return clamped;
}

void Slider::Set(float value, bool sendCallback) {
    if (std::isnan(value)) return;  // no place on the slider; keep the value it has
    const float clamped = ClampValue(value);
    // An unchanged value ends here without a callback, which also stops a listener that sets the
    // same value again from recursing.
    if (value_ == clamped) return;
    value_ = clamped;
    UpdateVisuals();
    // This stays last, since a listener may destroy the slider and no member may be touched
    // afterwards.
    if (sendCallback) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, value));
}

void Slider::UpdateVisuals() {
    const int a = axis();
    // n is measured from the left or bottom whatever the direction. RightToLeft at a share of 0.25
    // gives n = 0.75: the fill spans 0.75 to 1 and the handle sits at 0.75.
    const float n = reversed() ? 1.0f - normalizedValue() : normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        Vector2 anchorMin = Vector2::zero(), anchorMax = Vector2::one();
        if (reversed())
            anchorMin[a] = n;
        else
            anchorMax[a] = n;
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 anchorMin = Vector2::zero(), anchorMax = Vector2::one();
        anchorMin[a] = anchorMax[a] = n;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

RectTransform* Slider::ClickRect() const {
    if (RectTransform* handle = handleRect.get())
        if (auto* area = dynamic_cast<RectTransform*>(handle->parent())) return area;
    // Reached also when the handle has no parent that is a RectTransform.
    if (RectTransform* fill = fillRect.get())
        if (auto* area = dynamic_cast<RectTransform*>(fill->parent())) return area;
    return nullptr;
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.button == PointerButton::Left;
}

void Slider::UpdateDrag(Vector2 screenPosition) {
    RectTransform* area = ClickRect();
    if (!area) return;
    const Rect rect = area->rect();
    const int a = axis();
    if (rect.size()[a] <= 0) return;
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(*area, screenPosition, local)) return;
    local -= rect.position();
    // Subtracting the grab offset keeps the handle from jumping to the pointer. On an area 200
    // wide, a point 60 from its start with an offset of 10 gives t = 0.25, or 0.75 when reversed.
    const float t = Mathf::Clamp01((local - handleOffset_)[a] / rect.size()[a]);
    SetNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    // An offset left from an earlier grab would shift the value of a press beside the handle.
    handleOffset_ = Vector2::zero();
    // A press on the handle keeps the grab point under the finger; elsewhere the value jumps.
    RectTransform* handle = handleRect.get();
    if (handle && RectangleContainsScreenPoint(*handle, eventData.position)) {
        Vector2 local;
        if (ScreenPointToLocalPointInRectangle(*handle, eventData.position, local))
            handleOffset_ = local;
        // The value stays as it is until the first drag.
        return;
    }
    UpdateDrag(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (MayDrag(eventData)) UpdateDrag(eventData.position);
}

void Slider::EngineEnable() {
    Selectable::EngineEnable();
    // The stored value is brought into the range silently. Set returns early when nothing changed,
    // so the visuals need their own call below.
    Set(value_, false);
    UpdateVisuals();
}

}  // namespace engine
