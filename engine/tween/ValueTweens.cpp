/*
 * Turns a getter, a setter and a packed end value into a Value tween definition and has the
 * current TweenManager create it, for both tween::To and ComponentTween.
 */
#include "engine/tween/ValueTweens.h"

#include "engine/tween/TweenManager.h"

namespace engine::detail {

Tween CreateValueTween(std::function<Vector4()> get, std::function<void(const Vector4&)> set,
                       Vector4 end, uint8_t dims, float seconds, Object* target) {
    TweenDef def;
    def.kind = TweenKind::Value;
    def.duration = seconds;
    def.end = end;
    def.dims = dims;
    def.get = std::move(get);
    def.set = std::move(set);
    def.target = target;
    return TweenManager::Current().Create(def);
}

}  // namespace engine::detail
