#pragma once
// How an object keeps its components: each beside its class's kinds and shape (ComponentKind.h),
// so that a dispatcher finds the receivers of a kind in one short array without touching the
// others, and reaches their interfaces without a cast.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/object/ComponentKind.h"

namespace engine {

class Component;

/// One component of an object and its class's shape, kinds and collider hooks.
struct ComponentEntry {
    Component* component;
    const ComponentShape* shape;  // shared by every component of the class, so kept in cache

    [[nodiscard]] uint32_t kinds() const { return shape->kinds; }

    /// The component as H, an interface of one of its kinds.
    template <typename H>
    [[nodiscard]] H* As() const {
        return shape->As<H>(component);
    }
};

/// An object's components in order, as pointers; valid until a component is added or removed.
class ComponentList {
public:
    class Iterator {
    public:
        using value_type = Component*;
        using difference_type = std::ptrdiff_t;
        explicit Iterator(const ComponentEntry* at) : at_(at) {}
        Component* operator*() const { return at_->component; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        const ComponentEntry* at_;
    };

    explicit ComponentList(const std::vector<ComponentEntry>& entries) : entries_(entries) {}
    [[nodiscard]] Iterator begin() const { return Iterator(entries_.data()); }
    [[nodiscard]] Iterator end() const { return Iterator(entries_.data() + entries_.size()); }

private:
    const std::vector<ComponentEntry>& entries_;
};

}  // namespace engine
