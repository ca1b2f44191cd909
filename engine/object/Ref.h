#pragma once
// Ref<T>: the way to keep an engine object past the current call. It tests as null when it was
// never assigned or when its target has been destroyed; IsUnassigned() tells the two apart.
// Using a destroyed target through -> throws MissingReferenceError.

#include <concepts>
#include <cstddef>
#include <string>
#include <type_traits>

#include "engine/core/Errors.h"
#include "engine/object/Object.h"
#include "engine/object/ObjectRegistry.h"

namespace engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {  // NOLINT: raw pointers convert freely, as the game's null tests expect
        if (object) {
            ptr_ = object;
            slot_ = object->RegistrySlot();
            generation_ = object->RegistryGeneration();
        }
    }
    template <typename U>
        requires std::derived_from<U, T>
    Ref(const Ref<U>& other)
        : ptr_(other.UncheckedPointer()), slot_(other.Slot()), generation_(other.Generation()) {}

    /// The target, or nullptr when unassigned or destroyed.
    [[nodiscard]] T* get() const {
        if (!slot_) return nullptr;
        return ObjectRegistry::Lookup(slot_, generation_) ? ptr_ : nullptr;
    }

    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }  // NOLINT: lets a live Ref pass where a raw pointer is taken

    /// True only for a Ref that was never given an object ("true null").
    [[nodiscard]] bool IsUnassigned() const { return slot_ == 0; }
    /// True when it was given an object that has since been destroyed.
    [[nodiscard]] bool IsDestroyed() const { return slot_ != 0 && get() == nullptr; }

    /// The target as U when it is one, else an unassigned Ref.
    template <typename U>
    [[nodiscard]] Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    template <typename U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        const void* pa = a.get();
        const void* pb = b.get();
        if (!pa || !pb) return !pa && !pb;
        return a.Slot() == b.Slot();
    }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    // Without this exact match the implicit conversion to T* makes `ref == rawPointer` ambiguous.
    friend bool operator==(const Ref& a, T* b)
        requires(!std::is_const_v<T>)
    {
        return a.get() == b;
    }

    [[nodiscard]] uint32_t Slot() const { return slot_; }
    [[nodiscard]] uint32_t Generation() const { return generation_; }
    [[nodiscard]] T* UncheckedPointer() const { return ptr_; }

private:
    T& Checked() const {
        if (T* p = get()) return *p;
        if (IsUnassigned()) throw NullReferenceError("a reference that was never assigned was used");
        throw MissingReferenceError("the object of this reference has been destroyed");
    }

    T* ptr_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
