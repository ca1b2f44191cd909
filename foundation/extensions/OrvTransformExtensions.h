#pragma once
// Transform helpers of the general helper library.

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace game::OrvExtensionMethods {

/// The world rotation's z angle in (-180, 180].
[[nodiscard]] float GetRotationZ(const engine::Transform* t);
/// Products of the local x and y scales up to the root.
[[nodiscard]] engine::Vector2 GetWorldScale2D(const engine::Transform* t);
/// The mean of GetWorldScale2D's two components.
[[nodiscard]] float GetWorldScaleRatio2D(const engine::Transform* t);
void ZeroToParent(engine::Transform* t, bool pos = true, bool rot = true, bool scale = true);
/// The direct children in sibling order.
[[nodiscard]] std::vector<engine::Transform*> GetChildren(const engine::Transform* t);
/// Makes t's world scale `scale` (exactly where the parents have no skew); with unaffectChildren
/// the children keep their world poses.
void SetLossyScale(engine::Transform* t, engine::Vector3 scale, bool unaffectChildren = false);
void CopyLocalTransform(const engine::Transform* from, engine::Transform* to);
/// Optionally moves `to` beside `from` (same parent, next sibling), then copies world position,
/// world rotation and local scale.
void CopyTransform(const engine::Transform* from, engine::Transform* to, bool setSameParent = true,
                   bool setNextSibling = true);
/// "B/C" for C under B under targetParent (absent: up to the root); nullopt once loopLimit names
/// were prepended before the walk ended (always for a limit of 0 or less).
[[nodiscard]] std::optional<std::string> GetPathToParent(const engine::Transform* t,
                                                         const engine::Transform* targetParent, int loopLimit = 100);
/// Every transform under parent (parent and inactive ones included) of exactly that name, in
/// hierarchy order.
[[nodiscard]] std::vector<engine::Transform*> FindDeepChildren(engine::Transform* parent, const std::string& name);
/// The sorting order of the object's renderer and of every descendant's, depth first.
void SetSortingOrder(engine::GameObject* object, int order);

}  // namespace game::OrvExtensionMethods
