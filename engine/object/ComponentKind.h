#pragma once
// Kinds that dispatchers look components up by, recorded per component when it is added, so that
// finding the components of a kind tests a bit instead of casting each one. An interface of kind
// N derives from ComponentKind<N> (N below 16, one interface per N); a class has the kind when it
// can be used as that interface. Above those bits sit the collider hooks that a behaviour's
// class declares (Behaviour::MouseHook, shifted by kMouseHookShift).
//
// Beside the kinds, each class has a shape: where each kind's interface sits in its objects, so
// that a dispatcher reaches the interface by adding an offset instead of casting.

#include <array>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace engine {

template <int N>
struct ComponentKind {
    static_assert(N >= 0 && N < 16);
    /// The kind's number and its bit among a component's kinds.
    static constexpr int kKindIndex = N;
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

/// A class's kinds and collider hooks, and where the kinds' interfaces sit in its objects: bytes
/// from the object's component base to its ComponentKind<N> part, for each kind N the class has
/// (0 for the others). A complete object of one class always has the same layout, so one shape,
/// taken from any object made as that class, holds for all of them, virtual bases included.
struct alignas(64) ComponentShape {
    uint32_t kinds = 0;
    std::array<int32_t, 16> kindOffsets{};

    /// The part of kind H (an interface of one kind) of `component`, an object whose class has
    /// this shape and the kind.
    template <typename H, typename Base>
    [[nodiscard]] H* As(Base* component) const {
        using Kind = ComponentKind<H::kKindIndex>;
        char* at = reinterpret_cast<char*>(component) + kindOffsets[H::kKindIndex];
        return static_cast<H*>(reinterpret_cast<Kind*>(at));
    }
};

namespace detail {
template <typename Base, typename T, int... N>
ComponentShape ShapeOf(T& object, uint32_t kinds, std::integer_sequence<int, N...>) {
    ComponentShape shape;
    shape.kinds = kinds;
    const char* base = reinterpret_cast<const char*>(static_cast<Base*>(&object));
    const auto offset = [&]<int K>(std::integral_constant<int, K>) -> int32_t {
        if constexpr (std::is_convertible_v<T*, ComponentKind<K>*>)
            return static_cast<int32_t>(
                reinterpret_cast<const char*>(static_cast<ComponentKind<K>*>(&object)) - base);
        else
            return 0;
    };
    ((shape.kindOffsets[N] = offset(std::integral_constant<int, N>{})), ...);
    return shape;
}
}  // namespace detail

/// The shape of class T, taken from `object`, an object made as a T (not as a class derived
/// from it), and its class's `kinds`; Base is the component base the offsets count from.
template <typename Base, typename T>
const ComponentShape& ComponentShapeOf(T& object, uint32_t kinds) {
    static const ComponentShape shape =
        detail::ShapeOf<Base>(object, kinds, std::make_integer_sequence<int, 16>{});
    return shape;
}

}  // namespace engine
