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
    // "Not one" as an offset no base can have.
    static constexpr std::ptrdiff_t kNotOne = PTRDIFF_MIN;
    struct Entry {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = kNotOne;  // from the source pointer to the target
    };
    static constexpr int kBits = 5;
    static inline std::array<Entry, size_t{1} << kBits> table{};
    static inline std::vector<Entry> entries;

    static Entry& SlotOf(const std::type_info* type) {
        const uint64_t address = reinterpret_cast<uintptr_t>(type);
        return table[static_cast<size_t>((address * 0x9E3779B97F4A7C15ull) >> (64 - kBits))];
    }
    /// Fills the slot of a class that is not in it: from the list, else by a dynamic_cast.
    [[gnu::noinline]] static void Fill(Entry& slot, const std::type_info* type, const From* from) {
        for (const Entry& entry : entries)
            if (entry.type == type) {
                slot = entry;
                return;
            }
        const To* to = dynamic_cast<const To*>(from);
        slot = {type, to ? reinterpret_cast<const char*>(to) - reinterpret_cast<const char*>(from)
                         : kNotOne};
        entries.push_back(slot);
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
    auto& slot = Cache::SlotOf(type);
    if (slot.type != type) Cache::Fill(slot, type, from);
    return slot.offset != Cache::kNotOne
               ? reinterpret_cast<To*>(reinterpret_cast<Byte*>(from) + slot.offset)
               : nullptr;
}

}  // namespace engine
