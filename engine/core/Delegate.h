#pragma once
// Delegates with identity: an Action made from the same object and member function compares
// equal to another made the same way, so a freshly built one can remove an earlier registration.
// A lambda's Action is equal only to its copies.

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct DelegateIdentity {
    const void* object = nullptr;
    const std::type_info* type = nullptr;
    std::array<unsigned char, 24> method{};
    uint64_t uniqueId = 0;  // non-zero for lambdas and other callables

    friend bool operator==(const DelegateIdentity& a, const DelegateIdentity& b) {
        if (a.uniqueId || b.uniqueId) return a.uniqueId == b.uniqueId;
        if (a.object != b.object) return false;
        if ((a.type == nullptr) != (b.type == nullptr)) return false;
        if (a.type && *a.type != *b.type) return false;
        return a.method == b.method;
    }
};
uint64_t NextDelegateId();

// Invoke walks a list through a plain pointer. A list let go of while an Invoke on this thread is
// in progress (a handler adding or removing one, or destroying the event) is parked instead,
// and freed when the outermost Invoke returns, so the walk never outlives its list.
struct InvokeDepth {
    int depth = 0;
    bool parked = false;
};
inline constinit thread_local InvokeDepth invokeDepth{};
void ParkList(std::shared_ptr<const void> list);
void FreeParkedLists();

class InvokeScope {
public:
    InvokeScope() { ++invokeDepth.depth; }
    ~InvokeScope() {
        if (--invokeDepth.depth == 0 && invokeDepth.parked) FreeParkedLists();
    }
    InvokeScope(const InvokeScope&) = delete;
    InvokeScope& operator=(const InvokeScope&) = delete;
};

/// Drops a list now, or parks it while an Invoke may still be walking it.
inline void LetGo(std::shared_ptr<const void> list) {
    if (list && invokeDepth.depth > 0) ParkList(std::move(list));
}
}  // namespace detail

template <typename... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    /// Wraps any callable; the result equals only its own copies.
    template <typename F>
        requires(!std::is_same_v<std::decay_t<F>, Action> && std::is_invocable_v<F&, Args...>)
    Action(F f) : fn_(std::move(f)) {
        identity_.uniqueId = detail::NextDelegateId();
    }

    /// A plain function; equal to every Action of the same function.
    Action(void (*function)(Args...)) : fn_(function) {
        static_assert(sizeof(function) <= 24);
        std::memcpy(identity_.method.data(), &function, sizeof(function));
    }

    /// A member function bound to an object; equal to every Action of the same object and method.
    template <typename T, typename R>
    static Action Bind(T* object, R (T::*method)(Args...)) {
        Action action;
        action.fn_ = [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); };
        action.identity_.object = object;
        action.identity_.type = &typeid(T);
        static_assert(sizeof(method) <= 24);
        std::memcpy(action.identity_.method.data(), &method, sizeof(method));
        return action;
    }

    /// The bound object, or nullptr for callables without one.
    [[nodiscard]] const void* Target() const { return identity_.object; }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    void operator()(Args... args) const { fn_(std::forward<Args>(args)...); }
    void Invoke(Args... args) const { fn_(std::forward<Args>(args)...); }

    friend bool operator==(const Action& a, const Action& b) {
        if (!a.fn_ || !b.fn_) return !a.fn_ && !b.fn_;
        return a.identity_ == b.identity_;
    }

private:
    std::function<void(Args...)> fn_;
    detail::DelegateIdentity identity_;
};

template <typename... Args>
class AuthoredEvent;

/// An ordered multiset of Actions. Invoke runs over the list as it stood when the call began:
/// changes made by a handler take effect on the next Invoke.
template <typename... Args>
class MulticastAction {
public:
    MulticastAction() = default;
    MulticastAction(const MulticastAction&) = default;
    MulticastAction(MulticastAction&&) noexcept = default;
    MulticastAction& operator=(const MulticastAction& other) {
        Replace(other.list_);
        return *this;
    }
    MulticastAction& operator=(MulticastAction&& other) noexcept {
        Replace(std::exchange(other.list_, nullptr));
        return *this;
    }
    ~MulticastAction() { detail::LetGo(std::move(list_)); }

    void Add(Action<Args...> action) {
        if (!action) return;
        auto next = std::make_shared<List>(list_ ? *list_ : List{});
        next->push_back(std::move(action));
        Replace(std::move(next));
    }

    /// Removes the most recently added equal registration; returns whether one was found.
    bool Remove(const Action<Args...>& action) {
        if (!list_) return false;
        for (size_t i = list_->size(); i-- > 0;) {
            if ((*list_)[i] == action) {
                auto next = std::make_shared<List>(*list_);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                Replace(std::move(next));
                return true;
            }
        }
        return false;
    }

    MulticastAction& operator+=(Action<Args...> action) {
        Add(std::move(action));
        return *this;
    }
    MulticastAction& operator-=(const Action<Args...>& action) {
        Remove(action);
        return *this;
    }

    /// Calls every handler in order; an exception stops the later handlers and propagates.
    void Invoke(Args... args) const {
        const List* list = list_.get();
        if (!list) return;
        const detail::InvokeScope scope;
        Run(list, args...);
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

    void Clear() { Replace(nullptr); }
    [[nodiscard]] size_t Count() const { return list_ ? list_->size() : 0; }
    [[nodiscard]] bool Empty() const { return Count() == 0; }
    [[nodiscard]] bool Contains(const Action<Args...>& action) const {
        if (!list_) return false;
        for (const auto& a : *list_)
            if (a == action) return true;
        return false;
    }

private:
    friend class AuthoredEvent<Args...>;
    using List = std::vector<Action<Args...>>;

    static void Run(const List* list, Args&... args) {
        if (list)
            for (const auto& action : *list) action(args...);
    }
    void Replace(std::shared_ptr<const List> next) {
        detail::LetGo(std::exchange(list_, std::move(next)));
    }

    std::shared_ptr<const List> list_;  // copy-on-write, so Invoke's snapshot is the pointer
};

/// An event with listeners set by a scene or prefab builder (persistent) and listeners added in
/// code (runtime). Persistent listeners run first; RemoveAllListeners drops only runtime ones.
/// Invoke takes both lists as they stand when it begins: a change made by a listener, to either
/// list, counts from the next Invoke.
template <typename... Args>
class AuthoredEvent {
public:
    void AddPersistentListener(Action<Args...> action) { persistent_.Add(std::move(action)); }
    void AddListener(Action<Args...> action) { runtime_.Add(std::move(action)); }
    void RemoveListener(const Action<Args...>& action) { runtime_.Remove(action); }
    void RemoveAllListeners() { runtime_.Clear(); }
    [[nodiscard]] size_t GetPersistentEventCount() const { return persistent_.Count(); }
    [[nodiscard]] size_t GetRuntimeListenerCount() const { return runtime_.Count(); }
    [[nodiscard]] bool HasRuntimeListener(const Action<Args...>& action) const { return runtime_.Contains(action); }

    void Invoke(Args... args) const {
        const auto* persistent = persistent_.list_.get();
        const auto* runtime = runtime_.list_.get();
        if (!persistent && !runtime) return;
        const detail::InvokeScope scope;
        MulticastAction<Args...>::Run(persistent, args...);
        MulticastAction<Args...>::Run(runtime, args...);
    }

private:
    MulticastAction<Args...> persistent_;
    MulticastAction<Args...> runtime_;
};

}  // namespace engine
