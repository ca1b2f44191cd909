#pragma once
// The nearest search the room scripts share: over an authored list in its order, a candidate is
// kept only when strictly nearer than the best so far, so the first of equally near ones wins.

#include <limits>
#include <vector>

#include "engine/object/Ref.h"

namespace game {

/// The candidate of `list` that `keep` accepts with the smallest `distance`; null when none is
/// accepted. Unset and destroyed entries are skipped.
template <typename T, typename Keep, typename Distance>
[[nodiscard]] T* NearestOf(const std::vector<engine::Ref<T>>& list, Keep&& keep,
                           Distance&& distance) {
    T* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& candidate : list) {
        if (!candidate || !keep(*candidate)) continue;
        const float d = distance(*candidate);
        if (d < bestDistance) {
            bestDistance = d;
            best = candidate.get();
        }
    }
    return best;
}

}  // namespace game
