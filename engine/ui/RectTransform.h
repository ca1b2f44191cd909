#pragma once
// The transform of user-interface objects: a rectangle placed by anchors in its parent's
// rectangle. Anchors are fractions of the parent rectangle; the anchored position is the
// pivot's offset from the anchor reference point (the anchors interpolated by the pivot); the
// size delta is what the rectangle adds to the anchors' span.
//
// The local position stays the one truth the Transform reads, so world reads through the
// Transform API keep working. A RectTransform remembers the anchored position it last placed
// itself at; a read or a change of any rectangle value first notices a local position that was
// moved through the Transform API (and takes the anchored position from it), then places the
// pivot from the anchored position in the parent's current rectangle. So a parent that grows,
// or a reparent that keeps local values, keeps each child's anchored position, as authored
// layouts expect. Rectangle changes re-place the descendants at once; a reparent is noticed at
// the next read of the moved rectangle or of its descendants, and at the latest when the canvases
// refresh before pointer events and drawing.

#include <cstdint>
#include <span>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform() = default;

    /// Fractions (0..1) of the parent rectangle.
    [[nodiscard]] Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value);
    [[nodiscard]] Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value);
    /// The pivot as a fraction of this rectangle; (0.5, 0.5) is the centre.
    [[nodiscard]] Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 value);
    /// Local units the rectangle adds to the span of its anchors.
    [[nodiscard]] Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value);
    /// The pivot's offset from the anchor reference point, in the parent's local units.
    [[nodiscard]] Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    /// The lower-left corner's offset from the lower-left anchor.
    [[nodiscard]] Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    /// The upper-right corner's offset from the upper-right anchor.
    [[nodiscard]] Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);

    /// This rectangle in its own local space: the pivot is the origin.
    [[nodiscard]] Rect rect() const;
    /// Corners in local space: bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(std::span<Vector3, 4> corners) const;
    /// The same corners in world space.
    void GetWorldCorners(std::span<Vector3, 4> corners) const;

    /// Sets the size along one axis, keeping the anchors (the size delta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    /// Re-places this rectangle and its descendants from their anchored positions now. Reads
    /// do this on their own; the canvases call it before pointer events and drawing.
    void Refresh();

private:
    /// The parent's local rectangle, or an empty one at the origin without a rectangle parent.
    [[nodiscard]] Rect ParentRect() const;
    [[nodiscard]] Vector2 AnchorReference() const;
    [[nodiscard]] Vector2 Size() const;
    /// Takes in a local-position move made through the Transform API, then re-places the pivot.
    void Sync();
    /// Syncs the rectangle ancestors from the top down, then this one.
    void SyncChain() const;
    void SyncChildren();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 anchoredPosition_{0.0f, 0.0f};
    // What the last sync placed: a different local position means a Transform API move, and a
    // different size or pivot means the children must be placed again.
    Vector2 syncedLocal_{0.0f, 0.0f};
    Vector2 syncedReference_{0.0f, 0.0f};
    Vector2 syncedSize_{100.0f, 100.0f};
    Vector2 syncedPivot_{0.5f, 0.5f};
    int32_t syncedParentId_ = 0;
};

}  // namespace engine
