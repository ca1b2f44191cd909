/*
 * Collects the active children before renumbering them, since changing sibling indices during the
 * walk would shift the children still to be read.
 */
#include "frameworks/bexo/BexoSortByName.h"

#include <algorithm>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace game {

void BexoSortByName::SortChildrenByName() {
    engine::Transform* parent = transform();
    std::vector<engine::Transform*> children;
    for (int i = 0; i < parent->childCount(); ++i)
        if (engine::Transform* child = parent->GetChild(i); child->gameObject()->activeSelf()) children.push_back(child);
    std::stable_sort(children.begin(), children.end(), [](const engine::Transform* a, const engine::Transform* b) {
        // Names compare as text, not by number: "Item10" comes before "Item2".
        return a->gameObject()->name() < b->gameObject()->name();
    });
    for (size_t i = 0; i < children.size(); ++i) children[i]->SetSiblingIndex(static_cast<int>(i));
}

}  // namespace game
