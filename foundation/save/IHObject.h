#pragma once
// The contract of a record kept in a save file.

#include <concepts>
#include <string_view>

#include "foundation/util/FieldRegistry.h"

namespace game {

class IHObject {
public:
    virtual ~IHObject() = default;
    /// Fills a freshly constructed record with its defaults (used when no usable file exists).
    virtual void Default() = 0;
};

/// A record that HFile can keep: an IHObject with a parameterless constructor, its JSON fields
/// registered, and its own class name (without namespace) as `kClassName`, which names its file.
template <typename T>
concept SaveRecord = std::derived_from<T, IHObject> && std::default_initializable<T> && HasFields<T> &&
                     requires {
                         { T::kClassName } -> std::convertible_to<std::string_view>;
                     };

}  // namespace game
