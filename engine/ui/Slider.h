#pragma once
// A value between minValue and maxValue that the player sets by pressing or dragging along the
// slider. The fill rectangle stretches from the start to the value, the handle sits at it.

#include "engine/core/Delegate.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    /// Its anchors are set along the slider's axis; its parent is the area a press maps onto
    /// when there is no handle.
    Ref<RectTransform> fillRect;
    /// Its anchors are set to the value's place; its parent is the area a press maps onto.
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    /// Called with the new value whenever it changes, except through SetValueWithoutNotify.
    AuthoredEvent<float> onValueChanged;

    [[nodiscard]] float minValue() const { return minValue_; }
    void SetMinValue(float value);
    [[nodiscard]] float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    /// Values are rounded to whole numbers when set.
    [[nodiscard]] bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);

    [[nodiscard]] float value() const { return value_; }
    /// Clamped to the range (and rounded with wholeNumbers); NaN is ignored.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    /// The value as 0..1 of the range.
    [[nodiscard]] float normalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    void EngineEnable() override;

private:
    void Set(float value, bool sendCallback);
    /// Shows the range and clamps the value into it, telling listeners of a change.
    void RangeChanged();
    [[nodiscard]] float ClampValue(float value) const;
    void UpdateVisuals();
    void UpdateDrag(Vector2 screenPosition);
    [[nodiscard]] bool MayDrag(const PointerEventData& eventData) const;
    [[nodiscard]] int axis() const;
    [[nodiscard]] bool reversed() const;
    [[nodiscard]] RectTransform* ClickRect() const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Vector2 handleOffset_;  // where on the handle it was grabbed, in the handle's local space
};

}  // namespace engine
