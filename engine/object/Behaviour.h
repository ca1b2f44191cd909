#pragma once
// The base of scripted components: the lifecycle hooks, routines and delayed calls.
//
// Awake runs once, when the object is first active (inside AddComponent, or at the end of a scene
// or prefab build); OnEnable/OnDisable whenever the component becomes active-and-enabled or stops
// being so; Start once, before the first Update, only while active and enabled. Routines stop
// when the object is deactivated or the behaviour destroyed (disabling the behaviour alone does
// not stop them).

#include <cstdint>
#include <type_traits>

#include "engine/core/Delegate.h"
#include "engine/object/Component.h"
#include "engine/object/ComponentKind.h"
#include "engine/routine/Routine.h"
#include "engine/task/Cancellation.h"

namespace engine {

class Collider;
class Collider2D;
struct Collision;
struct Collision2D;

class Behaviour : public Component {
public:
    [[nodiscard]] bool enabled() const { return enabledFlag(); }
    void SetEnabled(bool value) { SetEnabledFlag(value); }
    [[nodiscard]] bool started() const { return started_; }

    /// Starts a routine on this behaviour; its first segment runs inside the call. Returns an
    /// empty handle (and logs) when the object is inactive or it is being destroyed.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    /// Calls the action after `seconds` of scaled time; scheduling twice calls twice.
    void Invoke(Action<> action, float seconds);
    void InvokeRepeating(Action<> action, float seconds, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(const Action<>& action);
    [[nodiscard]] bool IsInvoking() const;
    [[nodiscard]] bool IsInvoking(const Action<>& action) const;

    /// Cancelled when this behaviour is destroyed.
    [[nodiscard]] CancellationToken GetCancellationTokenOnDestroy() { return CancellationToken::BoundTo(this); }

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    // Pointer hooks on this object's collider: pressed, dragged while pressed, released, and
    // released over the collider it was pressed on.
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}

    /// The collider hooks, as bits of mouseHooks().
    enum MouseHook : uint8_t {
        kMouseDown = 1,
        kMouseDrag = 2,
        kMouseUp = 4,
        kMouseUpAsButton = 8,
        kMouseEnter = 16,
        kMouseExit = 32,
    };
    /// The collider hooks its class (as given to AddComponent<T>) declares itself; the event
    /// system sends no other.
    [[nodiscard]] uint8_t mouseHooks() const { return static_cast<uint8_t>(kinds_ >> kMouseHookShift); }

    // Physics messages, sent to every behaviour of an object whose collider takes part.
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}

protected:
    void EngineAwake() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineDestroy() override;

private:
    friend class GameObject;
    friend class ObjectWorld;
    enum Pass : uint8_t { kUpdatePass = 1, kLateUpdatePass = 2, kFixedUpdatePass = 4 };

    using Hook = void (Behaviour::*)();
    /// The update passes whose hook T declares itself (`&T::Update` then names T's, not
    /// Behaviour's); AddComponent<T> sets them. A hook that cannot be seen from here counts.
    template <typename T>
    static constexpr uint8_t OwnPassesOf() {
        uint8_t passes = 0;
        if constexpr (requires { &T::Update; }) {
            if constexpr (!std::is_same_v<decltype(&T::Update), Hook>) passes |= kUpdatePass;
        } else {
            passes |= kUpdatePass;
        }
        if constexpr (requires { &T::LateUpdate; }) {
            if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Hook>) passes |= kLateUpdatePass;
        } else {
            passes |= kLateUpdatePass;
        }
        if constexpr (requires { &T::FixedUpdate; }) {
            if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Hook>) passes |= kFixedUpdatePass;
        } else {
            passes |= kFixedUpdatePass;
        }
        return passes;
    }

    /// The collider hooks T declares itself, found as OwnPassesOf finds its passes.
    template <typename T>
    static constexpr uint8_t OwnMouseHooksOf() {
        constexpr auto own = [](auto hook) { return !std::is_same_v<decltype(hook), Hook>; };
        uint8_t hooks = 0;
        // clang-format off
        if constexpr (requires { &T::OnMouseDown; }) { if (own(&T::OnMouseDown)) hooks |= kMouseDown; } else { hooks |= kMouseDown; }
        if constexpr (requires { &T::OnMouseDrag; }) { if (own(&T::OnMouseDrag)) hooks |= kMouseDrag; } else { hooks |= kMouseDrag; }
        if constexpr (requires { &T::OnMouseUp; }) { if (own(&T::OnMouseUp)) hooks |= kMouseUp; } else { hooks |= kMouseUp; }
        if constexpr (requires { &T::OnMouseUpAsButton; }) { if (own(&T::OnMouseUpAsButton)) hooks |= kMouseUpAsButton; } else { hooks |= kMouseUpAsButton; }
        if constexpr (requires { &T::OnMouseEnter; }) { if (own(&T::OnMouseEnter)) hooks |= kMouseEnter; } else { hooks |= kMouseEnter; }
        if constexpr (requires { &T::OnMouseExit; }) { if (own(&T::OnMouseExit)) hooks |= kMouseExit; } else { hooks |= kMouseExit; }
        // clang-format on
        return hooks;
    }

    // Passes a behaviour made some other way than AddComponent<T> takes part in: all of them.
    uint8_t ownPasses_ = kUpdatePass | kLateUpdatePass | kFixedUpdatePass;
};

}  // namespace engine
