#include "toolkit/random/RandomRangeWithStep.h"

#include <cmath>

#include "engine/math/Random.h"

namespace game {

float RandomRangeWithStep::GetRandomValue() const {
    if (!(step > 0)) return engine::Random::Range(min, max);
    const double lo = std::ceil(static_cast<double>(min) / step);
    const double hi = std::floor(static_cast<double>(max) / step);
    // No multiple inside, or more multiples than an int draw can count.
    if (!(lo <= hi) || lo < -2147483647.0 || hi > 2147483646.0) return min;
    const int k = engine::Random::Range(static_cast<int>(lo), static_cast<int>(hi) + 1);
    return step * static_cast<float>(k);
}

}  // namespace game
