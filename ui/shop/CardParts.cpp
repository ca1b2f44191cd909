/*
 * Walks down a transform tree by child index and fetches a component at the end, giving null
 * instead of failing when the path does not fit.
 */
#include "ui/shop/CardParts.h"

#include "engine/object/GameObject.h"

namespace game::card_parts {

engine::Transform* ChildAt(engine::Transform* root, std::initializer_list<int> path) {
    engine::Transform* at = root;
    for (int index : path) {
        // Tested before each step, so a null root is caught here as well. {0, 2} means the third
        // child of the first child; an empty path returns the root itself.
        if (!at || index < 0 || index >= at->childCount()) return nullptr;
        at = at->GetChild(index);
    }
    return at;
}

engine::Text* TextAt(engine::Transform* root, std::initializer_list<int> path) {
    engine::Transform* at = ChildAt(root, path);
    return at ? at->gameObject()->GetComponent<engine::Text>() : nullptr;
}

engine::Button* ButtonAt(engine::Transform* root, std::initializer_list<int> path) {
    engine::Transform* at = ChildAt(root, path);
    return at ? at->gameObject()->GetComponent<engine::Button>() : nullptr;
}

}  // namespace game::card_parts
