#pragma once
// Collection helpers of the general helper library: lookups, safe adds and removes, sequences,
// map merges, shuffles and random picks.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/Random.h"
#include "engine/object/Ref.h"

namespace game::OrvExtensionMethods {

/// True when values hold x; floats compare by value with NaN equal to NaN, texts exactly.
template <typename T>
[[nodiscard]] bool In(const T& x, const std::vector<T>& values) {
    return std::any_of(values.begin(), values.end(), [&](const T& v) {
        if constexpr (std::is_floating_point_v<T>) return v == x || (std::isnan(v) && std::isnan(x));
        else return v == x;
    });
}

template <typename T>
[[nodiscard]] bool Contains(const std::vector<T>& array, const T& item) {
    return std::find(array.begin(), array.end(), item) != array.end();
}

/// The first index of item; -1 when absent.
template <typename T>
[[nodiscard]] int32_t IndexOf(const std::vector<T>& array, const T& item) {
    auto it = std::find(array.begin(), array.end(), item);
    return it == array.end() ? -1 : static_cast<int32_t>(it - array.begin());
}

/// The array must not be empty.
template <typename T>
[[nodiscard]] const T& GetLastElement(const std::vector<T>& array) {
    return array.at(array.size() - 1);
}

/// Adds item and returns true when the list does not hold it yet.
template <typename T>
bool AddDistinct(std::vector<T>& list, const T& item) {
    if (Contains(list, item)) return false;
    list.push_back(item);
    return true;
}

/// Removes the first occurrence; false when absent.
template <typename T>
bool RemoveSafely(std::vector<T>& list, const T& item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

/// Removes only references that were never assigned; a destroyed object's reference stays.
template <typename T>
void RemoveNulls(std::vector<engine::Ref<T>>& list) {
    for (size_t i = list.size(); i-- > 0;)
        if (list[i].IsUnassigned()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
}

/// Appends from, from + 1, ..., to; nothing when from > to. Note the order: (list, to, from).
inline void AddSequenceIncl(std::vector<int32_t>& list, int32_t to, int32_t from = 0) {
    for (int32_t i = from; i <= to; ++i) list.push_back(i);
}

template <typename Map, typename K, typename V>
void AddOrSet(Map& map, const K& key, const V& value) {
    map[key] = value;
}

/// Sets every entry of other into map, in other's order, overwriting.
template <typename Map, typename Other>
void Merge(Map& map, const Other& other) {
    for (const auto& [key, value] : other) map[key] = value;
}

/// A new map with new lists holding the same elements.
template <typename K, typename T>
[[nodiscard]] std::map<K, std::vector<T>> Clone(const std::map<K, std::vector<T>>& map) {
    return map;
}

/// Fisher-Yates from the last position down, drawing k in [0, n) from `next(n)` before n shrinks.
template <typename T, typename Next>
void Shuffle(std::vector<T>& list, Next&& next) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
        const int k = next(n);
        --n;
        std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
    }
}

/// Shuffles with a generator of its own, freshly seeded for this call (not the engine's source).
template <typename T>
void Shuffle(std::vector<T>& list) {
    std::mt19937 generator{std::random_device{}()};
    Shuffle(list, [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(generator); });
}

/// An element picked by the engine's random source; the collection must not be empty.
template <typename T>
[[nodiscard]] const T& GetRandomElement(const std::vector<T>& array) {
    if (array.empty()) throw std::out_of_range("GetRandomElement of an empty collection");
    return array[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(array.size())))];
}

/// The source with the section of numElements elements at startIndex moved before the element
/// at insertionPoint (an insertion point equal to the length puts it at the end; one beyond the
/// end or negative drops the section). Read from the source each time it is enumerated, so a
/// named source must outlive the sequence; a temporary one is kept by the sequence. A negative
/// count throws std::invalid_argument when enumeration begins.
template <typename T>
class MoveSectionSequence {
public:
    MoveSectionSequence(const std::vector<T>& source, int insertionPoint, int startIndex, int numElements)
        : source_(&source), insertionPoint_(insertionPoint), startIndex_(startIndex), numElements_(numElements) {}
    MoveSectionSequence(std::vector<T>&& source, int insertionPoint, int startIndex, int numElements)
        : owned_(std::make_shared<const std::vector<T>>(std::move(source))),
          source_(owned_.get()),
          insertionPoint_(insertionPoint),
          startIndex_(startIndex),
          numElements_(numElements) {}

    [[nodiscard]] std::vector<T> ToVector() const {
        if (numElements_ < 0) throw std::invalid_argument("numElements must not be negative");
        const auto& source = *source_;
        std::vector<T> out;
        out.reserve(source.size());
        auto inSection = [&](int position) { return position >= startIndex_ && position < startIndex_ + numElements_; };
        auto yieldSection = [&] {
            for (int p = startIndex_; p < startIndex_ + numElements_; ++p)
                if (p >= 0 && p < static_cast<int>(source.size())) out.push_back(source[static_cast<size_t>(p)]);
        };
        int counter = 0;
        for (const T& e : source) {
            if (counter == insertionPoint_) yieldSection();
            if (!inSection(counter)) out.push_back(e);
            ++counter;
        }
        if (counter == insertionPoint_) yieldSection();
        return out;
    }

private:
    // Shared, so that a copy of the sequence still points at a live list.
    std::shared_ptr<const std::vector<T>> owned_;
    const std::vector<T>* source_;
    int insertionPoint_;
    int startIndex_;
    int numElements_;
};

template <typename T>
[[nodiscard]] MoveSectionSequence<T> MoveSection(const std::vector<T>& sequence, int insertionPoint, int startIndex,
                                                 int numElements) {
    return MoveSectionSequence<T>(sequence, insertionPoint, startIndex, numElements);
}

template <typename T>
[[nodiscard]] MoveSectionSequence<T> MoveSection(std::vector<T>&& sequence, int insertionPoint, int startIndex,
                                                 int numElements) {
    return MoveSectionSequence<T>(std::move(sequence), insertionPoint, startIndex, numElements);
}

}  // namespace game::OrvExtensionMethods
