/*
 * Derives world poses from local values by walking the parent chain, and turns world-space writes
 * into local ones by undoing the parent's pose. Local setters end in Changed(), which reaches
 * observers here and below through TellObservers. Reparenting unlinks from the old parent or scene
 * roots, links to the new place, then restores the world pose if asked. The observer count of a
 * subtree moves with it, so that every ancestor knows whether a change needs passing down.
 */
#include "engine/object/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/HierarchyRevision.h"
#include "engine/object/ObjectWorld.h"
#include "engine/scene/SceneSystem.h"

namespace engine {
namespace {
// A zero scale gives 0 instead of infinity, so a flattened axis stays finite in the products built
// from it; 4 gives 0.25.
float SafeInverse(float value) { return value == 0 ? 0 : 1 / value; }

/// The diagonal of the matrix's rotation-and-scale seen from an object turned by `rotation`: its
/// scale along its own axes, exact unless the parents' scales skew it.
Vector3 ScaleAlongOwnAxes(const Matrix4x4& matrix, const Quaternion& rotation) {
    // Each unit axis goes through the matrix, then back through the inverse rotation, which leaves
    // the scale on that same axis. For scale (2, 1, 1) turned 90 degrees about z, right becomes
    // (0, 2, 0), is turned back to (2, 0, 0), and x gives 2. Components off the axis, which come
    // from skew, are dropped.
    const Quaternion undo = Quaternion::Inverse(rotation);
    return {(undo * matrix.MultiplyVector(Vector3::right())).x, (undo * matrix.MultiplyVector(Vector3::up())).y,
            (undo * matrix.MultiplyVector(Vector3::forward())).z};
}
}  // namespace

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

// The object's own rotation and scale do not move its origin, so the parent's matrix is enough.
Vector3 Transform::position() const {
    return parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

// With an unrotated parent at x = 10 and scale 2, world x = 14 is stored as local x = 2.
void Transform::SetPosition(const Vector3& value) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(value) : value);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

// World rotation is parent times local, so the parent's inverse has to be multiplied on the left.
void Transform::SetRotation(const Quaternion& value) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * value : value);
}

// Observers are told twice, the first time while the old rotation is still in place.
void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    return ScaleAlongOwnAxes(localToWorldMatrix(), rotation());
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return localToWorldMatrix().MultiplyPoint3x4(local);
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return worldToLocalMatrix().MultiplyPoint3x4(world);
}

// Only the rotation is undone, so the length of the vector is kept whatever the scale.
Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return Quaternion::Inverse(rotation()) * world;
}

Vector3 Transform::TransformVector(const Vector3& local) const {
    return localToWorldMatrix().MultiplyVector(local);
}

Vector3 Transform::InverseTransformVector(const Vector3& world) const {
    return worldToLocalMatrix().MultiplyVector(world);
}

// In Self space the translation is turned but not scaled: 3 along forward moves 3 world units even
// when the object is scaled by 2.
void Transform::Translate(const Vector3& translation, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    const Quaternion delta = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world case multiplies on
        // the left to turn about the world's.
        SetLocalRotation(localRotation_ * delta);
    } else {
        SetRotation(delta * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(degrees, axis));
    } else {
        SetRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // The offset from the pivot is turned and added back: from (1, 0, 0), half a turn about up
    // around the origin leads to (-1, 0, 0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 forward = worldPosition - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation is left alone.
    if (forward.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // IsChildOf also accepts the transform itself. A cycle would make every walk up the parent
    // chain endless.
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        Log::Error("Cannot make '" + name() + "' a child of itself or of one of its children.");
        return;
    }
    // A hierarchy being destroyed keeps its shape: what left it would live on half destroyed.
    if (gameObject()->destroying_ || (newParent && newParent->gameObject()->destroying_)) {
        Log::Error("Cannot change the parent of '" + name() +
                   "' while it or its new parent is being destroyed.");
        return;
    }
    // The world pose must be read before Unlink, since it depends on the old parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Matrix4x4 worldMatrix = localToWorldMatrix();

    GameObject* go = gameObject();
    Unlink();
    parent_ = newParent;
    SceneData* scene = go->sceneData();
    if (newParent) {
        newParent->children_.push_back(this);
        // Unlink took this subtree's observers off the old ancestors; here they are added to the
        // new ones.
        newParent->CountObserved(static_cast<int32_t>(observedBelow_));
        scene = newParent->gameObject()->sceneData();
    } else if (scene) {
        scene->roots.push_back(go);
    }
    // The whole subtree takes the new parent's scene; an object that becomes a root keeps the
    // scene it had.
    go->VisitHierarchy(true, [scene](const GameObject* node) {
        const_cast<GameObject*>(node)->scene_ = scene;
        return true;
    });

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // The local scale that gives back the old world scale along the object's axes; an axis
        // the new parent scales to nothing gets 0.
        if (newParent) {
            const Vector3 s = newParent->lossyScale();
            const Matrix4x4 undoParent = Matrix4x4::Scale({SafeInverse(s.x), SafeInverse(s.y), SafeInverse(s.z)}) *
                                         Matrix4x4::Rotate(Quaternion::Inverse(newParent->rotation()));
            // Needs the local rotation set just above. With no rotations, a world scale of 2 under
            // a parent of scale 4 gives 0.5. The field is written directly because Changed()
            // follows below.
            localScale_ = ScaleAlongOwnAxes(undoParent * worldMatrix, localRotation_);
        } else {
            localScale_ = ScaleAlongOwnAxes(worldMatrix, localRotation_);
        }
    }
    HierarchyRevision::Changed();
    Changed();
    // Comes last because it can run hooks, which must find the links, scene and pose already
    // settled.
    ObjectWorld::Current().RefreshActive(go);
}

// The count is taken off while parent_ is still set, as the walk up starts there. The object's
// scene pointer is left for the caller to update.
void Transform::Unlink() {
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_->CountObserved(-static_cast<int32_t>(observedBelow_));
        parent_ = nullptr;
    } else if (SceneData* scene = gameObject()->sceneData()) {
        std::erase(scene->roots, gameObject());
    }
}

Transform::~Transform() {
    // Observers of a destroyed transform observe nothing; its parent no longer counts them.
    int32_t own = 0;
    // Counts just the observers attached here, whereas observedBelow_ also includes those of
    // descendants.
    for (TransformObserver* o = observers_; o; o = o->next_) {
        o->observed_ = nullptr;
        ++own;
    }
    if (parent_ && own > 0) parent_->CountObserved(-own);
}

void Transform::TellObservers() {
    for (TransformObserver* o = observers_; o; o = o->next_) o->OnTransformChanged();
    // Going through Changed() skips child subtrees that have no observers.
    for (Transform* child : children_) child->Changed();
}

void Transform::CountObserved(int32_t delta) {
    if (delta == 0) return;
    // The sum is made in signed arithmetic so that a negative delta can lower the unsigned count.
    for (Transform* t = this; t; t = t->parent_) t->observedBelow_ = static_cast<uint32_t>(static_cast<int32_t>(t->observedBelow_) + delta);
}

// Moves the observer from one transform's linked list to another's; null just stops observing. New
// observers go to the front, so the latest is told first.
void TransformObserver::Observe(Transform* transform) {
    if (transform == observed_) return;
    // Without a previous node this observer is the head, so the transform's own list pointer is
    // moved on instead.
    if (Transform* old = observed_) {
        (previous_ ? previous_->next_ : old->observers_) = next_;
        if (next_) next_->previous_ = previous_;
        previous_ = next_ = nullptr;
        old->CountObserved(-1);
    }
    observed_ = transform;
    if (transform) {
        next_ = transform->observers_;
        if (next_) next_->previous_ = this;
        transform->observers_ = this;
        transform->CountObserved(1);
    }
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range("Transform child out of bounds");
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    const auto& roots = gameObject()->sceneData()->roots;
    auto it = std::find(roots.begin(), roots.end(), gameObject());
    return static_cast<int>(it - roots.begin());
}

// The index applies to the list after removal and is clamped to it: moving A to 1 in [A, B, C]
// gives [B, A, C].
void Transform::SetSiblingIndex(int index) {
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + clamped, item);
    };
    if (parent_) {
        move(parent_->children_, this);
    } else if (gameObject()->sceneData()) {
        move(gameObject()->sceneData()->roots, gameObject());
    }
}

void Transform::SetAsLastSibling() {
    const int count = parent_ ? parent_->childCount() : static_cast<int>(gameObject()->sceneData()->roots.size());
    // With 4 siblings the index is 3, which is the end of the 3 left after removal.
    SetSiblingIndex(count - 1);
}

// Takes the first child with a matching name at each level and never backtracks: "a/b" gives null
// if the first "a" has no "b", even when a second "a" has one. An empty part matches only a child
// with an empty name.
Transform* Transform::Find(const std::string& path) const {
    const Transform* node = this;
    size_t start = 0;
    while (node && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (const Transform* child : node->children_)
            if (child->gameObject()->name() == part) {
                next = child;
                break;
            }
        node = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(node == this ? nullptr : node);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

// Each child becomes a root and keeps its world pose. Moving C out of [A, B, C] first leaves the
// indices of A and B valid.
void Transform::DetachChildren() {
    // From the end by index: a child that cannot move (it is being destroyed) stays, and hooks
    // run by a move may change the list.
    for (size_t i = children_.size(); i-- > 0;)
        if (i < children_.size()) children_[i]->SetParent(nullptr, true);
}

}  // namespace engine
