#pragma once
// The shop cards' authoring tools find a card's parts by their child positions.

#include <initializer_list>

#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game::card_parts {

/// The descendant reached by the child indices in turn; null when one is missing.
[[nodiscard]] engine::Transform* ChildAt(engine::Transform* root, std::initializer_list<int> path);
[[nodiscard]] engine::Text* TextAt(engine::Transform* root, std::initializer_list<int> path);
[[nodiscard]] engine::Button* ButtonAt(engine::Transform* root, std::initializer_list<int> path);

}  // namespace game::card_parts
