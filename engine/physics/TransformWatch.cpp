/*
 * Compares a captured list of links, from a transform up to its root, with the live chain, but
 * only when touched_ is set or another transform is passed in. Capture fills the list and clears
 * the flag; the first change afterwards sets it and queues the owner. Changed then keeps answering
 * true until the next Capture, unless the values have gone back.
 */
#include "engine/physics/TransformWatch.h"

#include "engine/object/Transform.h"

namespace engine {
namespace {
// Exact on purpose: the approximate operators of the math types would miss slow drifts.
bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(const Quaternion& a, const Quaternion& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
}  // namespace

bool TransformWatch::Changed(const Transform* transform) {
    if (!touched_ && observed() == transform) return false;
    if (ChainDiffers(transform)) return true;
    touched_ = false;
    return false;
}

bool TransformWatch::ChainDiffers(const Transform* transform) const {
    size_t i = 0;
    for (const Transform* t = transform; t; t = t->parent(), ++i) {
        // The live chain is longer than the captured one, as after gaining a parent; the final
        // return catches a shorter one.
        if (i == links_.size()) return true;
        const Link& link = links_[i];
        if (link.transform != t || !Same(link.position, t->localPosition()) || !Same(link.rotation, t->localRotation()) ||
            !Same(link.scale, t->localScale()))
            return true;
    }
    return i != links_.size();
}

void TransformWatch::Capture(const Transform* transform) {
    links_.clear();
    for (const Transform* t = transform; t; t = t->parent())
        links_.push_back({t, t->localPosition(), t->localRotation(), t->localScale()});
    // Observing changes nothing in the transform; it only joins its list of observers.
    Observe(const_cast<Transform*>(transform));
    touched_ = false;
}

void TransformWatch::Forget() {
    links_.clear();
    StopObserving();
    touched_ = true;
}

void TransformWatch::OnTransformChanged() {
    // Until a capture or an unchanged comparison clears the flag, further changes add no second
    // queue entry.
    if (touched_) return;
    touched_ = true;
    if (queue_) queue_->push_back(owner_);
}

}  // namespace engine
