#pragma once
// dynamic_cast that remembers its answer per concrete class. The frame's hot paths (pointer
// dispatch, GetComponent, drawing-order lookups) ask the same few questions of the same few
// classes every frame, and each dynamic_cast walks the class graph comparing type names. Within
// one concrete class a base sits at a fixed offset, so the first cast from a class is stored as
// that offset (or as "not one"). Sound for the engine's classes, none of which has a virtual
// base; the engine runs on one thread.
//
// The answers sit in a small table indexed by a hash of the class's type_info address, so that
// the usual question costs one compare; a class whose place another took is found again in the
// list of every answer.

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {
namespace detail {

template <typename To, typename From>
struct CastCache {
    struct Entry {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;  // from the source pointer to the target; unused when !is
        bool is = false;
    };
    static constexpr int kBits = 4;
    static inline std::array<Entry, size_t{1} << kBits> table{};
    static inline std::vector<Entry> entries;

    static size_t SlotOf(const std::type_info* type) {
        const uint64_t address = reinterpret_cast<uintptr_t>(type);
        return static_cast<size_t>((address * 0x9E3779B97F4A7C15ull) >> (64 - kBits));
    }
};

}  // namespace detail

/// dynamic_cast<To*>(from); null for null. To may be const when From is.
template <typename To, typename From>
[[nodiscard]] To* CachedCast(From* from) {
    static_assert(std::is_polymorphic_v<From>);
    if (!from) return nullptr;
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    using Cache = detail::CastCache<std::remove_cv_t<To>, std::remove_cv_t<From>>;
    const std::type_info* type = &typeid(*from);
    auto& slot = Cache::table[Cache::SlotOf(type)];
    if (slot.type != type) {
        const typename Cache::Entry* found = nullptr;
        for (const auto& entry : Cache::entries)
            if (entry.type == type) {
                found = &entry;
                break;
            }
        if (found) {
            slot = *found;
        } else {
            To* to = dynamic_cast<To*>(from);
            const std::ptrdiff_t offset =
                to ? reinterpret_cast<const char*>(to) - reinterpret_cast<const char*>(from) : 0;
            slot = {type, offset, to != nullptr};
            Cache::entries.push_back(slot);
        }
    }
    return slot.is ? reinterpret_cast<To*>(reinterpret_cast<Byte*>(from) + slot.offset) : nullptr;
}

}  // namespace engine
