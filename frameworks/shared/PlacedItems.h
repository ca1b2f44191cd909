#pragma once
// What the level controllers of every framework count over their rooms' objects: how many are
// placed, whether a group is, and which are out in the room and not yet placed.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"

namespace game {

/// Out in the room and not yet placed; false for a null or destroyed object.
template <typename Item>
[[nodiscard]] bool IsLoose(const engine::Ref<Item>& item) {
    return item && item->IsAppeared() && !item->IsCorrect();
}

/// The placed objects of `items`; null ones do not count.
template <typename Item>
[[nodiscard]] int32_t PlacedCount(const std::vector<engine::Ref<Item>>& items) {
    return static_cast<int32_t>(std::count_if(items.begin(), items.end(), [](const auto& item) { return item && item->IsCorrect(); }));
}

/// Every object of `items` is there and placed (true for none).
template <typename Item>
[[nodiscard]] bool AllPlaced(const std::vector<engine::Ref<Item>>& items) {
    return std::all_of(items.begin(), items.end(), [](const auto& item) { return item && item->IsCorrect(); });
}

/// The ids of the loose objects, in the order of `items`.
template <typename Item>
[[nodiscard]] std::vector<int32_t> LooseItemIds(const std::vector<engine::Ref<Item>>& items) {
    std::vector<int32_t> ids;
    for (const auto& item : items)
        if (IsLoose(item)) ids.push_back(item->ID());
    return ids;
}

}  // namespace game
