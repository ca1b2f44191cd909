#pragma once
// A public setting whose assignments are counted. A system that mirrors many such settings (the
// 2D physics mirrors collider shapes and object layers into Box2D) compares them only when the
// count moved since it last looked, instead of comparing every one before every query.
//   Watched<float> radius = 0.5f;   ...   collider->radius = 2;   float r = collider->radius;
// Reads convert to the value; the members of a struct are read through ->, and a struct setting
// is changed by assigning it whole, so that no change goes uncounted.

#include <cstdint>

namespace engine {

struct WatchedSettings {
    /// Assignments of Watched settings since the program started. Never reset: a system that
    /// saw one value must see a different one after any later assignment.
    static inline uint64_t assignments = 0;
};

template <typename T>
class Watched {
public:
    Watched() = default;
    Watched(const T& value) : value_(value) {}  // NOLINT: declared and read like the plain value
    Watched(const Watched&) = default;
    Watched& operator=(const T& value) {
        value_ = value;
        ++WatchedSettings::assignments;
        return *this;
    }
    Watched& operator=(const Watched& other) { return *this = other.value_; }

    operator const T&() const { return value_; }  // NOLINT: reads as the value
    [[nodiscard]] const T& value() const { return value_; }
    const T* operator->() const { return &value_; }

private:
    T value_{};
};

}  // namespace engine
