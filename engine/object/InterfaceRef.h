#pragma once
// InterfaceRef<I>: a Ref to an engine object seen through an interface that is not itself an
// Object. It keeps the object's Ref beside the interface pointer, so it tests as null once the
// object is destroyed, and using it then throws as a Ref does.

#include <concepts>
#include <cstddef>

#include "engine/core/Errors.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace engine {

template <typename I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}
    /// An object that implements I itself.
    template <typename T>
        requires(std::derived_from<T, Object> && std::derived_from<T, I>)
    InterfaceRef(T* object)  // NOLINT: converts like a raw pointer to a Ref
        : InterfaceRef(object, object) {}
    /// `target` lives as long as `owner` (a member of it, or the owner itself).
    InterfaceRef(Object* owner, I* target) : owner_(owner), target_(owner ? target : nullptr) {}

    /// The target, or nullptr when unassigned or its owner has been destroyed.
    [[nodiscard]] I* get() const { return owner_ ? target_ : nullptr; }
    I* operator->() const { return &Checked(); }
    I& operator*() const { return Checked(); }
    explicit operator bool() const { return get() != nullptr; }

    /// True only when it was never given an object.
    [[nodiscard]] bool IsUnassigned() const { return owner_.IsUnassigned(); }

    friend bool operator==(const InterfaceRef& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const InterfaceRef& a, const I* b) { return a.get() == b; }

private:
    I& Checked() const {
        if (I* p = get()) return *p;
        if (IsUnassigned()) throw NullReferenceError("a reference that was never assigned was used");
        throw MissingReferenceError("the object of this reference has been destroyed");
    }

    Ref<Object> owner_;
    I* target_ = nullptr;
};

}  // namespace engine
