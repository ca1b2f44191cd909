#pragma once
// An explicit list of a type's public fields (and, where it has them, its settable properties),
// written beside the type, in place of run-time reflection. Save files, field copies and field
// dumps read it.
//
//   struct LevelProperties {
//       int32_t levelID = -1;
//       int32_t state = 0;
//       static constexpr auto Fields() { return std::tuple{game::Field{"levelID", &LevelProperties::levelID},
//                                                          game::Field{"state", &LevelProperties::state}}; }
//   };
//
// Fields are listed in declaration order; a derived type lists its base's first (std::tuple_cat).

#include <string_view>
#include <tuple>
#include <utility>

namespace game {

template <typename T, typename M>
struct Field {
    std::string_view name;
    M T::*member;
    using Owner = T;
    using Type = M;
};
template <typename T, typename M>
Field(const char*, M T::*) -> Field<T, M>;

/// A settable property: a const getter and a setter member function.
template <typename Get, typename Set>
struct Property {
    std::string_view name;
    Get get;
    Set set;
};
template <typename Get, typename Set>
Property(const char*, Get, Set) -> Property<Get, Set>;

template <typename T>
concept HasFields = requires { T::Fields(); };
template <typename T>
concept HasProperties = requires { T::Properties(); };

/// Calls visit(field) for each registered field of T, in order.
template <HasFields T, typename F>
constexpr void ForEachField(F&& visit) {
    std::apply([&](const auto&... field) { (visit(field), ...); }, T::Fields());
}

/// Calls visit(property) for each registered property of T, in order; none when T lists none.
template <typename T, typename F>
constexpr void ForEachProperty(F&& visit) {
    if constexpr (HasProperties<T>) std::apply([&](const auto&... property) { (visit(property), ...); }, T::Properties());
}

}  // namespace game
