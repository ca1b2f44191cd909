/*
 * Small number helpers: signs, range lookup, random draws and decimal digits. The float and
 * integer lookups share one template, and the draws all go through the engine's random source.
 * Nothing here keeps state of its own.
 */
#include "foundation/extensions/OrvNumberExtensions.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace game::OrvExtensionMethods {
namespace {

template <typename T>
int32_t IndexInRanges(T x, const std::vector<T>& bounds) {
    // Both ends of a range count, so a shared bound belongs to the earlier one. With bounds {10,
    // 20}, 10 gives 0, 11 gives 1 and 21 gives -1.
    for (size_t i = 0; i < bounds.size(); ++i) {
        const T lower = i == 0 ? T{0} : bounds[i - 1];
        if (lower <= x && x <= bounds[i]) return static_cast<int32_t>(i);
    }
    return -1;
}

}  // namespace

int32_t Sign(float f) {
    if (f < 0) return -1;
    if (f == 0) return 0;
    return 1;
}

float PlusAbsolute(float f, float increment) {
    const float magnitude = std::fabs(f) + increment;
    // (-3, 2) gives -5: the value moves away from zero for a positive increment.
    return f > 0 ? magnitude : -magnitude;
}

int32_t PlusAbsolute(int32_t f, int32_t increment) {
    const int32_t magnitude = std::abs(f) + increment;
    return f > 0 ? magnitude : -magnitude;
}

bool IsInRange(float f, float min, float max) { return min <= f && f <= max; }

int32_t GetIndexInRangeArray(float x, const std::vector<float>& bounds) { return IndexInRanges(x, bounds); }
int32_t GetIndexInRangeArray(int32_t x, const std::vector<int32_t>& bounds) { return IndexInRanges(x, bounds); }

float GetRandomWithin(engine::Vector2 v) { return engine::Random::Range(v.x, v.y); }

float GetRandomWithin(const std::vector<float>& values) {
    return values.size() == 2 ? engine::Random::Range(values[0], values[1]) : 0.f;
}

// The integer draw excludes its upper end, hence the + 1: {1, 3} can give 1, 2 or 3.
int32_t GetRandomBetween(const std::vector<int32_t>& pair) { return engine::Random::Range(pair.at(0), pair.at(1) + 1); }

int32_t ApplyOffset(int32_t value, float offset) {
    const float r = engine::Random::Range(1 - offset, 1 + offset);
    // With value 200 and offset 0.1 the result lies between 180 and 220.
    return engine::Mathf::RoundToInt(static_cast<float>(value) * r);
}

int32_t GetValueAt(uint64_t value, int32_t index) {
    // Past 10^19 every quotient of a 64-bit value is 0.
    if (index < 0 || index > 19) return 0;
    // For 1234 and index 2 the divisor is 100, the quotient 12 and the digit 2.
    const auto divisor = static_cast<uint64_t>(std::pow(10.0, index));
    // Cut to 32 bits on purpose, so quotients beyond 31 bits give odd digits.
    const auto quotient = static_cast<int32_t>(static_cast<uint32_t>(value / divisor));
    return quotient % 10;
}

int32_t GetValueAt(int32_t value, int32_t index) {
    // 10^10 and above do not fit the divisor; every 32-bit value has digit 0 there.
    if (index < 0 || index > 9) return 0;
    const auto divisor = static_cast<int32_t>(std::pow(10.0, index));
    // -1234 at index 1 gives -123, then -3.
    return value / divisor % 10;
}

}  // namespace game::OrvExtensionMethods
