#pragma once
// dynamic_cast that remembers its answer per concrete class. The frame's hot paths (pointer
// dispatch, GetComponent, drawing-order lookups) ask the same few questions of the same few
// classes every frame, and each dynamic_cast walks the class graph comparing type names. Within
// one concrete class a base sits at a fixed offset, so the first cast from a class is stored as
// that offset (or as "not one"). Sound for the engine's classes, none of which has a virtual
// base; the engine runs on one thread.

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {
namespace detail {

template <typename To, typename From>
struct CastCache {
    struct Entry {
        const std::type_info* type;
        std::ptrdiff_t offset;  // from the source pointer to the target; unused when !is
        bool is;
    };
    static inline std::vector<Entry> entries;
};

}  // namespace detail

/// dynamic_cast<To*>(from); null for null. To may be const when From is.
template <typename To, typename From>
[[nodiscard]] To* CachedCast(From* from) {
    static_assert(std::is_polymorphic_v<From>);
    if (!from) return nullptr;
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    auto& entries = detail::CastCache<std::remove_cv_t<To>, std::remove_cv_t<From>>::entries;
    const std::type_info* type = &typeid(*from);
    for (const auto& entry : entries)
        if (entry.type == type)
            return entry.is ? reinterpret_cast<To*>(reinterpret_cast<Byte*>(from) + entry.offset)
                            : nullptr;
    To* to = dynamic_cast<To*>(from);
    const std::ptrdiff_t offset =
        to ? reinterpret_cast<const char*>(to) - reinterpret_cast<const char*>(from) : 0;
    entries.push_back({type, offset, to != nullptr});
    return to;
}

}  // namespace engine
