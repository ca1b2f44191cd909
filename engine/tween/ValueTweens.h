#pragma once
// Any float, Vector2, Vector3 or Color through a getter and a setter:
//     tween::To([this] { return zoom; }, [this](float z) { SetZoom(z); }, 2.0f, 0.5f);
// The getter is read once, when the tween starts; the setter gets every new value. Such a tween
// has no target unless SetTarget gives it one; with a target it is called only while the target
// lives.

#include <concepts>
#include <functional>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Errors.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/Tween.h"

namespace engine {

template <typename T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vector2> ||
    std::same_as<T, Vector3> || std::same_as<T, Color>;

namespace detail {

template <TweenValue T>
Vector4 PackTweenValue(const T& v) {
    if constexpr (std::is_same_v<T, float>)
        return {v, 0.0f, 0.0f, 0.0f};
    else if constexpr (std::is_same_v<T, Vector2>)
        return {v.x, v.y, 0.0f, 0.0f};
    else if constexpr (std::is_same_v<T, Vector3>)
        return {v.x, v.y, v.z, 0.0f};
    else
        return {v.r, v.g, v.b, v.a};
}

template <TweenValue T>
T UnpackTweenValue(const Vector4& v) {
    if constexpr (std::is_same_v<T, float>)
        return v.x;
    else if constexpr (std::is_same_v<T, Vector2>)
        return {v.x, v.y};
    else if constexpr (std::is_same_v<T, Vector3>)
        return {v.x, v.y, v.z};
    else
        return {v.x, v.y, v.z, v.w};
}

template <TweenValue T>
constexpr uint8_t TweenValueDims() {
    if constexpr (std::is_same_v<T, float>)
        return 1;
    else if constexpr (std::is_same_v<T, Vector2>)
        return 2;
    else if constexpr (std::is_same_v<T, Vector3>)
        return 3;
    else
        return 4;
}

/// target may be null; with one, the tween is killed when it is destroyed.
Tween CreateValueTween(std::function<Vector4()> get, std::function<void(const Vector4&)> set,
                       Vector4 end, uint8_t dims, float seconds, Object* target = nullptr);

/// A tween of one property of a component, whose target is the component (the shortcuts of
/// other components use it). A null component throws NullReferenceError.
template <TweenValue T, typename C, typename Get, typename Set>
Tween ComponentTween(C* component, Get get, Set set, T end, float seconds) {
    if (!component) throw NullReferenceError("a tween was asked of a null component");
    return CreateValueTween(
        [component, get] { return PackTweenValue<T>(get(*component)); },
        [component, set](const Vector4& v) { set(*component, UnpackTweenValue<T>(v)); },
        PackTweenValue(end), TweenValueDims<T>(), seconds, component);
}

}  // namespace detail

namespace tween {

/// From the getter's value (when the tween starts) to `end` over `seconds`. Null functions throw
/// std::invalid_argument.
template <TweenValue T>
Tween To(std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(T)>> setter, T end, float seconds) {
    if (!getter || !setter) throw std::invalid_argument("tween::To needs a getter and a setter");
    return detail::CreateValueTween(
        [get = std::move(getter)] { return detail::PackTweenValue<T>(get()); },
        [set = std::move(setter)](const Vector4& v) { set(detail::UnpackTweenValue<T>(v)); },
        detail::PackTweenValue(end), detail::TweenValueDims<T>(), seconds);
}

}  // namespace tween
}  // namespace engine
