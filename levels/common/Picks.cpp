#include "levels/common/Picks.h"

#include "engine/math/Random.h"

namespace game {

int32_t PickIndexOtherThan(int32_t count, int32_t last) {
    if (count <= 0) return -1;
    if (count == 1) return 0;
    if (last < 0 || last >= count) return engine::Random::Range(0, count);
    // One draw among the others: the ones from `last` on move up by one.
    const int32_t pick = engine::Random::Range(0, count - 1);
    return pick >= last ? pick + 1 : pick;
}

int32_t NextIndexWrapped(int32_t index, int32_t count) {
    if (count <= 0) return -1;
    if (index < 0 || index >= count - 1) return 0;
    return index + 1;
}

}  // namespace game
