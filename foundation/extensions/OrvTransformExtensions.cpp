/*
 * Reads and edits nodes of the transform tree: angles and accumulated scale, reset or copied
 * poses, paths and searches by name, sorting order. The functions keep no state of their own and
 * work directly on the objects passed in. Upward walks follow parent() until it gives null, while
 * searches and sorting go down through VisitHierarchy with callbacks that return true to keep the
 * visit going.
 */
#include "foundation/extensions/OrvTransformExtensions.h"

#include "engine/render/Renderer.h"

namespace game::OrvExtensionMethods {

float GetRotationZ(const engine::Transform* t) {
    const float z = t->eulerAngles().z;
    // 270 becomes -90, while exactly 180 stays 180.
    return z > 180.f ? z - 360.f : z;
}

engine::Vector2 GetWorldScale2D(const engine::Transform* t) {
    engine::Vector2 scale{1, 1};
    // Starts at t itself, so its own scale counts: 2 under a parent of 0.5 gives 1.
    for (const engine::Transform* at = t; at; at = at->parent()) {
        scale.x *= at->localScale().x;
        scale.y *= at->localScale().y;
    }
    return scale;
}

float GetWorldScaleRatio2D(const engine::Transform* t) {
    const engine::Vector2 s = GetWorldScale2D(t);
    return (s.x + s.y) / 2.f;
}

void ZeroToParent(engine::Transform* t, bool pos, bool rot, bool scale) {
    if (pos) t->SetLocalPosition(engine::Vector3::zero());
    if (rot) t->SetLocalRotation(engine::Quaternion::identity());
    if (scale) t->SetLocalScale(engine::Vector3::one());
}

std::vector<engine::Transform*> GetChildren(const engine::Transform* t) { return t->children(); }

void SetLossyScale(engine::Transform* t, engine::Vector3 scale, bool unaffectChildren) {
    std::vector<engine::Transform*> detached;
    if (unaffectChildren) {
        // Detaching changes t's child list, so the loop runs over this copy, which also remembers
        // whom to attach again.
        detached = t->children();
        for (engine::Transform* child : detached) child->SetParent(nullptr, true);
    }
    engine::Transform* parent = t->parent();
    // At the root, local scale equals world scale, so the value can be written directly; attaching
    // again with the world pose kept leaves the fitting local scale to the engine.
    t->SetParent(nullptr, true);
    t->SetLocalScale(scale);
    t->SetParent(parent, true);
    for (engine::Transform* child : detached) child->SetParent(t, true);
}

void CopyLocalTransform(const engine::Transform* from, engine::Transform* to) {
    to->SetLocalPosition(from->localPosition());
    to->SetLocalRotation(from->localRotation());
    to->SetLocalScale(from->localScale());
}

void CopyTransform(const engine::Transform* from, engine::Transform* to, bool setSameParent, bool setNextSibling) {
    if (setSameParent) to->SetParent(from->parent(), true);
    // Comes after the parent change because the index counts among the siblings under the current
    // parent.
    if (setNextSibling) to->SetSiblingIndex(from->GetSiblingIndex() + 1);
    to->SetPosition(from->position());
    to->SetRotation(from->rotation());
    to->SetLocalScale(from->localScale());
}

std::optional<std::string> GetPathToParent(const engine::Transform* t, const engine::Transform* targetParent,
                                           int loopLimit) {
    if (loopLimit <= 0) return std::nullopt;
    std::string path = t->name();
    int prepended = 0;
    for (const engine::Transform* at = t->parent(); at && at != targetParent; at = at->parent()) {
        if (prepended >= loopLimit) return std::nullopt;
        path = at->name() + "/" + path;
        ++prepended;
    }
    // Reaching the limit fails even when the walk has just ended: with a limit of 2, one prepended
    // name passes and two give nullopt.
    if (prepended >= loopLimit) return std::nullopt;
    return path;
}

std::vector<engine::Transform*> FindDeepChildren(engine::Transform* parent, const std::string& name) {
    std::vector<engine::Transform*> found;
    parent->gameObject()->VisitHierarchy(true, [&](const engine::GameObject* go) {
        if (go->name() == name) found.push_back(go->transform());
        return true;
    });
    return found;
}

void SetSortingOrder(engine::GameObject* object, int order) {
    object->VisitHierarchy(true, [&](const engine::GameObject* go) {
        if (auto* renderer = go->GetComponent<engine::Renderer>()) renderer->sortingOrder = order;
        return true;
    });
}

}  // namespace game::OrvExtensionMethods
