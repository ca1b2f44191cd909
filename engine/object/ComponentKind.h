#pragma once
// Kinds that dispatchers look components up by, recorded per component when it is added, so that
// finding the components of a kind tests a bit instead of casting each one. An interface of kind
// N derives from ComponentKind<N> (N below 16, one interface per N); a class has the kind when it
// can be used as that interface. Above those bits sit the collider hooks that a behaviour's
// class declares (Behaviour::MouseHook, shifted by kMouseHookShift).

#include <cstdint>
#include <type_traits>
#include <utility>

namespace engine {

template <int N>
struct ComponentKind {
    static_assert(N >= 0 && N < 16);
    /// The kind's bit among a component's kinds.
    static constexpr uint32_t kKindBit = 1u << N;
};

inline constexpr int kMouseHookShift = 16;

namespace detail {
template <typename T, int... N>
constexpr uint32_t KindsOf(std::integer_sequence<int, N...>) {
    return ((std::is_convertible_v<T*, ComponentKind<N>*> ? 1u << N : 0u) | ...);
}
}  // namespace detail

/// The kinds of class T, for a component made as a T.
template <typename T>
constexpr uint32_t ComponentKindsOf() {
    return detail::KindsOf<T>(std::make_integer_sequence<int, 16>{});
}

}  // namespace engine
