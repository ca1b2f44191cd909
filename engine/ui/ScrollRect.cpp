/*
 * Scrolls a content rectangle behind a viewport by dragging, inertia and elastic return, measuring
 * in the viewport's local space. A drag places the content relative to where it stood at the
 * start; LateUpdate springs it back or lets it glide, measures velocity during a drag, and reports
 * changes. UpdateBounds caches both rectangles and CalculateOffset reads only that cache, so the
 * cache must be refreshed after a move before another offset is asked for.
 */
#include "engine/ui/ScrollRect.h"

#include <array>
#include <cmath>

#include "engine/app/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGeometry.h"

namespace engine {
namespace {

// The share of an over-stretch that a drag still shows: it approaches the viewport's size but
// never reaches it, so the content resists more the further it is pulled.
float RubberDelta(float overStretching, float viewSize) {
    // With a viewport of 100, an over-stretch of 100 shows as about 35.5.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

bool SameRect(const Rect& a, const Rect& b) {
    return a.position() == b.position() && a.size() == b.size();
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

Rect ScrollRect::ViewBounds() const {
    const RectTransform* view = viewRect();
    return view ? view->rect() : Rect{};
}

// Goes through world corners so that the content's own scale and rotation count, then takes the
// box around them in the viewport's space.
Rect ScrollRect::ContentBounds() const {
    const RectTransform* c = content.get();
    const RectTransform* view = viewRect();
    if (!c || !view) return {};
    std::array<Vector3, 4> corners;
    c->GetWorldCorners(corners);
    Vector2 min{Mathf::Infinity, Mathf::Infinity};
    Vector2 max{Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    for (const Vector3& corner : corners) {
        const Vector2 local = view->InverseTransformPoint(corner);
        min = Vector2::Min(min, local);
        max = Vector2::Max(max, local);
    }
    Vector2 size = max - min;
    Vector2 center = (min + max) * 0.5f;
    const Vector2 viewSize = ViewBounds().size();
    const Vector2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = viewSize[axis] - size[axis];
        // Content smaller than the viewport is padded to its size, on the side away from the
        // pivot. With a viewport of 100, content from 0 to 60 and pivot 1, the centre moves from
        // 30 to 10 and the bounds become -40 to 60.
        if (excess > 0) {
            center[axis] -= excess * (pivot[axis] - 0.5f);
            size[axis] = viewSize[axis];
        }
    }
    return {center - size * 0.5f, size};
}

void ScrollRect::UpdateBounds() {
    viewBounds_ = ViewBounds();
    contentBounds_ = ContentBounds();
}

// Gives the correction that closes a gap between content and viewport edges once the content has
// moved by delta. With the viewport at 0 to 100 and content at 0 to 300, a delta of 20 gives -20
// and a delta of -250 gives 50. Locked axes get 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const bool movable[2] = {horizontal, vertical};
    const Vector2 viewMin = viewBounds_.position(), viewMax = viewMin + viewBounds_.size();
    const Vector2 contentMin = contentBounds_.position(),
                  contentMax = contentMin + contentBounds_.size();
    for (int axis = 0; axis < 2; ++axis) {
        if (!movable[axis]) continue;
        const float minOffset = viewMin[axis] - (contentMin[axis] + delta[axis]);
        const float maxOffset = viewMax[axis] - (contentMax[axis] + delta[axis]);
        if (minOffset < -0.001f)
            offset[axis] = minOffset;
        else if (maxOffset > 0.001f)
            offset[axis] = maxOffset;
    }
    return offset;
}

// The content must not be null here; callers check it. Locked axes keep their current value, and
// the bounds are refreshed only after a real move.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.get();
    const Vector2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position.x != current.x || position.y != current.y) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !isActiveAndEnabled() || !content) return;
    UpdateBounds();
    pointerStartLocalCursor_ = Vector2::zero();
    ScreenPointToLocalPointInRectangle(*viewRect(), eventData.position, pointerStartLocalCursor_);
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != PointerButton::Left || !isActiveAndEnabled() || !content)
        return;
    Vector2 localCursor;
    if (!ScreenPointToLocalPointInRectangle(*viewRect(), eventData.position, localCursor)) return;
    UpdateBounds();
    // Measured from the start of the drag rather than from the last event, so content held at an
    // edge stays there until the pointer has come back as far as it overshot.
    Vector2 position = contentStartPosition_ + (localCursor - pointerStartLocalCursor_);
    // The cached bounds describe the content where it is now, so the delta is taken from its
    // current position.
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    // The offset has just put the content on the edge; subtracting the rubber delta lets part of
    // the pull show again. Pulled 100 past the edge of a viewport of 100, the offset is -100 and
    // the content rests about 35.5 beyond it.
    if (movementType == MovementType::Elastic) {
        const Vector2 viewSize = viewBounds_.size();
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    // The velocity is kept, so LateUpdate can carry the glide on from it.
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    UpdateBounds();
    const float deltaTime = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero());
    // The velocity measurement divides by the elapsed time, so a frame without any skips the
    // motion but still reports changes.
    if (deltaTime > 0) {
        if (!dragging_ && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
            const Vector2 start = c->anchoredPosition();
            Vector2 position = start;
            for (int axis = 0; axis < 2; ++axis) {
                if (movementType == MovementType::Elastic && offset[axis] != 0) {
                    float speed = velocity_[axis];
                    position[axis] =
                        Mathf::SmoothDamp(start[axis], start[axis] + offset[axis], speed,
                                          elasticity, Mathf::Infinity, deltaTime);
                    // SmoothDamp updates the speed it is given. Speeds below 1 unit per second are
                    // dropped so that the motion comes to an end.
                    velocity_[axis] = std::fabs(speed) < 1 ? 0 : speed;
                } else if (inertia) {
                    // The rate is the share of velocity kept after one second, which makes the
                    // slowdown independent of frame length: a rate of 0.135 leaves about 0.37
                    // after half a second.
                    velocity_[axis] *= std::pow(decelerationRate, deltaTime);
                    if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
                    position[axis] += velocity_[axis] * deltaTime;
                } else {
                    velocity_[axis] = 0;
                }
            }
            if (movementType == MovementType::Clamped) {
                // The bounds still describe the start position, so the whole step is passed as the
                // delta and the content lands on the edge.
                offset = CalculateOffset(position - start);
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia) {
            const Vector2 measured = (c->anchoredPosition() - prevPosition_) / deltaTime;
            // Blending evens out jerky pointer steps: a frame of 0.02 seconds takes in a fifth of
            // the newly measured velocity.
            velocity_ = Vector2::Lerp(velocity_, measured, deltaTime * 10);
        }
    }
    if (!SameRect(viewBounds_, prevViewBounds_) || !SameRect(contentBounds_, prevContentBounds_) ||
        c->anchoredPosition() != prevPosition_) {
        // A listener may destroy the scroll view. One that moves the content is not told of its
        // own move: the bounds are recorded after it.
        const Ref<ScrollRect> self(this);
        onValueChanged.Invoke(normalizedPosition());
        if (self) UpdatePrevData();
    }
}

void ScrollRect::UpdatePrevData() {
    prevPosition_ = content ? content->anchoredPosition() : Vector2::zero();
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
}

// With the viewport at 0 to 100 and content at -50 to 250, 200 units are hidden and the result is
// 0.25. The value is not clamped, so over-stretched content reads below 0 or above 1. The bounds
// are computed afresh, not taken from the cache.
float ScrollRect::NormalizedPosition(int axis) const {
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const float viewMin = view.position()[axis], contentMin = bounds.position()[axis];
    const float hidden = bounds.size()[axis] - view.size()[axis];
    if (hidden <= 0) return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / hidden;
}

Vector2 ScrollRect::normalizedPosition() const {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}
float ScrollRect::horizontalNormalizedPosition() const {
    return NormalizedPosition(0);
}
float ScrollRect::verticalNormalizedPosition() const {
    return NormalizedPosition(1);
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.get();
    if (!c) return;
    UpdateBounds();
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    // The inverse of NormalizedPosition: a value of 0.25 with 200 hidden and the viewport starting
    // at 0 puts the content's lower edge at -50.
    const float wantedMin = viewBounds_.position()[axis] - value * hidden;
    Vector3 local = c->localPosition();
    const float placed = local[axis] + wantedMin - contentBounds_.position()[axis];
    if (std::fabs(local[axis] - placed) > 0.01f) {
        local[axis] = placed;
        // Moves through the Transform API; the UpdateBounds call below syncs the content, which
        // takes its anchored position from this move. Clearing the velocity keeps an earlier glide
        // from carrying the content off again.
        c->SetLocalPosition(local);
        velocity_[axis] = 0;
        UpdateBounds();
    }
}

void ScrollRect::EngineDisable() {
    // OnDrag ignores events while this is false, so a drag cut off by disabling needs a new
    // OnBeginDrag to go on.
    dragging_ = false;
    velocity_ = Vector2::zero();
    Behaviour::EngineDisable();
}

}  // namespace engine
