#pragma once
// A map that keeps its keys in insertion order, for maps whose order shows (saved, logged or
// walked for output). Lookups are linear: these maps hold tens of entries, not thousands.

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

template <typename K, typename V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& e : entries) Set(e.first, e.second);
    }

    [[nodiscard]] iterator find(const K& key) {
        return std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == key; });
    }
    [[nodiscard]] const_iterator find(const K& key) const {
        return std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == key; });
    }
    [[nodiscard]] bool contains(const K& key) const { return find(key) != entries_.end(); }

    /// The value of the key, added at the end (value-initialised) when absent.
    V& operator[](const K& key) {
        auto it = find(key);
        if (it != entries_.end()) return it->second;
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }
    [[nodiscard]] const V& at(const K& key) const {
        auto it = find(key);
        if (it == entries_.end()) throw std::out_of_range("key not in map");
        return it->second;
    }
    /// Replaces the value in place, or adds the pair at the end.
    void Set(const K& key, V value) { (*this)[key] = std::move(value); }
    bool erase(const K& key) {
        auto it = find(key);
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }
    void clear() { entries_.clear(); }

    [[nodiscard]] size_t size() const { return entries_.size(); }
    [[nodiscard]] bool empty() const { return entries_.empty(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

private:
    std::vector<value_type> entries_;
};

}  // namespace engine
