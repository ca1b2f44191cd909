#pragma once
// A scroll view: dragging moves its content inside the viewport; on release the content keeps
// its speed (inertia) and, past the content's edges, springs back (elastic) or stops at them
// (clamped). The movement after release runs in LateUpdate on unscaled time, so scroll views
// keep moving while the game is paused.
//
// Bounds are measured in the viewport's local space. A content smaller than the viewport counts
// as the viewport's size, so it cannot be dragged away from where its pivot places it.

#include "engine/core/Delegate.h"
#include "engine/events/PointerEvents.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    /// The visible area; this object's own rectangle when unset.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds the elastic spring takes to bring the content back.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of speed kept after one second of free movement (0..1).
    float decelerationRate = 0.135f;
    /// Called with normalizedPosition whenever the content or either bound moved.
    AuthoredEvent<Vector2> onValueChanged;

    /// Content units per second.
    [[nodiscard]] Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 value) { velocity_ = value; }
    void StopMovement() { velocity_ = Vector2::zero(); }

    /// 0 shows the content's left (bottom) edge, 1 its right (top) edge.
    [[nodiscard]] Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    [[nodiscard]] float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    [[nodiscard]] float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    [[nodiscard]] RectTransform* viewRect() const;
    [[nodiscard]] bool isDragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    void LateUpdate() override;

protected:
    void EngineDisable() override;

private:
    void UpdateBounds();
    [[nodiscard]] Rect ViewBounds() const;
    [[nodiscard]] Rect ContentBounds() const;
    /// How far the content must move so that it covers the viewport, after moving by delta.
    [[nodiscard]] Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    [[nodiscard]] float NormalizedPosition(int axis) const;
    void UpdatePrevData();

    Vector2 velocity_;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    Rect viewBounds_;
    Rect contentBounds_;
    Rect prevViewBounds_;
    Rect prevContentBounds_;
    Vector2 prevPosition_;
    bool dragging_ = false;
};

}  // namespace engine
