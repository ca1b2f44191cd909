#pragma once
// Small helpers over arrays, lists and dictionaries; draws come from the engine's random source.

#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace game::ArrayExtension {

/// [0, 1, …, n−1]; empty for n of 0 or less.
[[nodiscard]] inline std::vector<int32_t> ArrayRange(int32_t n) {
    std::vector<int32_t> range(static_cast<size_t>(n > 0 ? n : 0));
    std::iota(range.begin(), range.end(), 0);
    return range;
}

/// Shuffles in place and returns the array: entry i swaps with one drawn from i onwards, the
/// last index included, so a shuffle makes exactly `size` draws.
template <typename T>
std::vector<T>& Shuffle(std::vector<T>& array) {
    const auto length = static_cast<int32_t>(array.size());
    for (int32_t i = 0; i < length; ++i) {
        const int32_t j = i + engine::Random::Range(0, length - i);
        std::swap(array[static_cast<size_t>(i)], array[static_cast<size_t>(j)]);
    }
    return array;
}

/// An entry drawn at random; the array must not be empty (std::out_of_range).
template <typename T>
[[nodiscard]] const T& GetRandomElement(const std::vector<T>& array) {
    return array.at(
        static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(array.size()))));
}

/// The entry at index clamped to the array; the array must not be empty (std::out_of_range).
template <typename T>
[[nodiscard]] const T& GetElementClamp(const std::vector<T>& array, int32_t index) {
    if (array.empty()) throw std::out_of_range("GetElementClamp: the array is empty");
    return array[static_cast<size_t>(
        engine::Mathf::Clamp(index, 0, static_cast<int32_t>(array.size()) - 1))];
}

/// Removes in constant time by moving the last entry into the gap; order is not kept.
template <typename T>
void RemoveBySwapBack(std::vector<T>& list, size_t index) {
    if (index + 1 != list.size()) list.at(index) = std::move(list.back());
    list.pop_back();
}

/// Replaces the value of an existing key, else adds the pair.
template <typename Map, typename K, typename V>
void AddOrSet(Map& dict, const K& key, V&& value) {
    dict[key] = std::forward<V>(value);
}

}  // namespace game::ArrayExtension
