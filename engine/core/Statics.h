#pragma once
// Class-wide state of the engine and the game registers a reset here; a new App runs them all,
// so every test starts from the same state.

#include <functional>
#include <utility>

namespace engine {

class Statics {
public:
    /// Registers a reset; resets run in registration order. Safe during static initialisation.
    static void Register(std::function<void()> reset);
    /// Runs every registered reset (App's constructor calls this).
    static void ResetAll();
};

/// Declared beside a static field: remembers the field's initial value and restores it on reset.
///   static inline Ref<GameData> ins;
///   static inline engine::StaticReset insReset{ins};
template <typename T>
class StaticReset {
public:
    explicit StaticReset(T& field) {
        Statics::Register([&field, initial = field]() { field = initial; });
    }
    StaticReset(T& field, T initial) {
        Statics::Register([&field, initial = std::move(initial)]() { field = initial; });
    }
};

}  // namespace engine
