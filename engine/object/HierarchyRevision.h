#pragma once
// A count of the changes that can alter what a walk over objects and their components finds: a
// component added or destroyed, an object destroyed, a parent changed, an object activated or
// deactivated, a component enabled or disabled. A lookup that walks the hierarchy may keep its
// answer, and the objects it names, while the count stands. It never goes back (not even for a
// new App), so that a kept answer can never match a later world by chance.

#include <cstdint>

namespace engine {

class HierarchyRevision {
public:
    [[nodiscard]] static uint64_t current() { return value_; }
    /// Called by the object world wherever such a change happens.
    static void Changed() { ++value_; }

private:
    static inline uint64_t value_ = 1;
};

}  // namespace engine
