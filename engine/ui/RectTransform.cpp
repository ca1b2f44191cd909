/*
 * Turns anchors, pivot, size delta and anchored position into a local position, and reads outside
 * moves of that local position back. Setters run SyncChain, store the value, then run Sync: the
 * first call takes in pending moves against the old values, the second places with the new ones.
 * The synced fields hold the last placement for Sync to compare with.
 */
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Vector2's == is approximate; placement needs to know about any change at all.
bool Same(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}
}  // namespace

Rect RectTransform::ParentRect() const {
    if (const auto* parentRect = dynamic_cast<const RectTransform*>(parent()))
        return parentRect->rect();
    return {};
}

// In a parent 200 wide, anchors 0.25 and 0.75 span 100, so a size delta of 10 gives 110. Equal
// anchors span nothing and leave the size delta alone.
Vector2 RectTransform::Size() const {
    const Vector2 parentSize = ParentRect().size();
    return Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parentRect = ParentRect();
    // With anchors 0 and 1 and pivot 0.25, the reference lies a quarter of the way across the
    // parent.
    const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parentRect.position() + Vector2::Scale(parentRect.size(), anchor);
}

Rect RectTransform::rect() const {
    const Vector2 size = Size();
    return {-Vector2::Scale(pivot_, size), size};
}

void RectTransform::Sync() {
    const Vector3 local = localPosition();
    const Vector2 reference = AnchorReference();
    const int32_t parentId = parent() ? parent()->GetInstanceID() : 0;
    if (!Same(local, syncedLocal_)) {
        // A reparent that moved the local position kept the world position: measure from the
        // new parent. Any other move was made against the reference last placed from.
        anchoredPosition_ =
            Vector2(local) - (parentId != syncedParentId_ ? reference : syncedReference_);
    }
    // Stored only after the comparison above, which needs the previous parent to recognise a
    // reparent.
    syncedParentId_ = parentId;
    const Vector2 placed = reference + anchoredPosition_;
    if (!Same(placed, local)) SetLocalPosition({placed.x, placed.y, local.z});
    syncedLocal_ = placed;
    syncedReference_ = reference;

    const Vector2 size = Size();
    // Children depend on this rectangle only through its size and pivot, so a plain move does not
    // descend to them.
    if (!Same(size, syncedSize_) || !Same(pivot_, syncedPivot_)) {
        syncedSize_ = size;
        syncedPivot_ = pivot_;
        SyncChildren();
    }
}

void RectTransform::SyncChildren() {
    for (Transform* child : children())
        if (auto* childRect = dynamic_cast<RectTransform*>(child)) childRect->Sync();
}

void RectTransform::SyncChain() const {
    // Reads bring the cached placement up to date; the values they return are unchanged by it.
    auto* self = const_cast<RectTransform*>(this);
    // Ancestors go first because the reference and size here come from the parent's rectangle. The
    // climb ends at the first parent that is not a RectTransform.
    if (auto* parentRect = dynamic_cast<RectTransform*>(parent())) parentRect->SyncChain();
    self->Sync();
}

// Unlike SyncChildren, this descends even where size and pivot are unchanged, so moves made deeper
// down are noticed too.
void RectTransform::Refresh() {
    Sync();
    for (Transform* child : children())
        if (auto* childRect = dynamic_cast<RectTransform*>(child)) childRect->Refresh();
}

void RectTransform::SetAnchorMin(Vector2 value) {
    SyncChain();
    anchorMin_ = value;
    Sync();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    SyncChain();
    anchorMax_ = value;
    Sync();
}

void RectTransform::SetPivot(Vector2 value) {
    SyncChain();
    pivot_ = value;
    Sync();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    SyncChain();
    sizeDelta_ = value;
    Sync();
}

Vector2 RectTransform::anchoredPosition() const {
    SyncChain();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    SyncChain();
    anchoredPosition_ = value;
    Sync();
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

// The upper-right corner stays put. With size 100, pivot 0.5 and position 0, raising the offset
// from -50 to -30 moves the position to 10 and shrinks the size to 80, so the far edge remains at
// 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - offsetMin();
    const Vector2 position = anchoredPosition_ + Vector2::Scale(offset, Vector2::one() - pivot_);
    sizeDelta_ = sizeDelta_ - offset;
    SetAnchoredPosition(position);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - offsetMax();
    const Vector2 position = anchoredPosition_ + Vector2::Scale(offset, pivot_);
    sizeDelta_ = sizeDelta_ + offset;
    SetAnchoredPosition(position);
}

void RectTransform::GetLocalCorners(std::span<Vector3, 4> corners) const {
    const Rect r = rect();
    corners[0] = {r.xMin(), r.yMin(), 0.0f};
    corners[1] = {r.xMin(), r.yMax(), 0.0f};
    corners[2] = {r.xMax(), r.yMax(), 0.0f};
    corners[3] = {r.xMax(), r.yMin(), 0.0f};
}

void RectTransform::GetWorldCorners(std::span<Vector3, 4> corners) const {
    SyncChain();
    GetLocalCorners(corners);
    const Matrix4x4 toWorld = localToWorldMatrix();
    for (Vector3& corner : corners) corner = toWorld.MultiplyPoint3x4(corner);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    Vector2 delta = sizeDelta_;
    // In a parent 200 wide with anchors 0 and 1, a wanted size of 150 gives a delta of -50.
    delta[i] = size - ParentRect().size()[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

}  // namespace engine
