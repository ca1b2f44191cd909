#pragma once
// A generic pool of reusable objects, built from four operations its owner gives: create, on
// take, on return and on discard. Taking reuses the most recently returned object or creates one;
// returning stores the object, or discards it when `maxSize` objects are already stored. With
// the collection check on, returning an object that is already stored throws and changes
// nothing. The pool owns nothing itself: what an object is and how it dies is the owner's.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

template <typename T>
class ObjectPool {
public:
    /// `create` must give a usable object; the other three may be empty. `defaultCapacity` is the
    /// store's initial room; `maxSize` (at least 1) the most objects it keeps.
    ObjectPool(std::function<T()> create, std::function<void(T&)> onTake,
               std::function<void(T&)> onReturn, std::function<void(T&)> onDiscard,
               bool collectionCheck = true, int32_t defaultCapacity = 10, int32_t maxSize = 10000)
        : create_(std::move(create)),
          onTake_(std::move(onTake)),
          onReturn_(std::move(onReturn)),
          onDiscard_(std::move(onDiscard)),
          collectionCheck_(collectionCheck),
          maxSize_(maxSize) {
        if (!create_) throw std::invalid_argument("an object pool needs a create operation");
        if (maxSize_ < 1) throw std::invalid_argument("an object pool keeps at least one object");
        stored_.reserve(static_cast<size_t>(std::max(defaultCapacity, 0)));
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    /// Objects created and not discarded, stored or out.
    [[nodiscard]] int32_t CountAll() const { return countAll_; }
    [[nodiscard]] int32_t CountInactive() const { return static_cast<int32_t>(stored_.size()); }
    [[nodiscard]] int32_t CountActive() const { return countAll_ - CountInactive(); }

    [[nodiscard]] T Get() {
        T object;
        if (stored_.empty()) {
            object = create_();
            ++countAll_;
        } else {
            object = std::move(stored_.back());
            stored_.pop_back();
        }
        if (onTake_) onTake_(object);
        return object;
    }

    /// Throws std::logic_error when the check is on and the object is already stored.
    void Release(T object) {
        if (collectionCheck_ && std::find(stored_.begin(), stored_.end(), object) != stored_.end())
            throw std::logic_error(
                "Trying to release an object that has already been released to the pool.");
        if (onReturn_) onReturn_(object);
        if (CountInactive() < maxSize_) {
            stored_.push_back(std::move(object));
            return;
        }
        --countAll_;
        if (onDiscard_) onDiscard_(object);
    }

    /// Discards every stored object.
    void Clear() {
        std::vector<T> stored = std::move(stored_);
        stored_.clear();
        for (T& object : stored) {
            --countAll_;
            if (onDiscard_) onDiscard_(object);
        }
    }

private:
    std::function<T()> create_;
    std::function<void(T&)> onTake_;
    std::function<void(T&)> onReturn_;
    std::function<void(T&)> onDiscard_;
    bool collectionCheck_;
    int32_t maxSize_;
    int32_t countAll_ = 0;
    std::vector<T> stored_;
};

}  // namespace engine
