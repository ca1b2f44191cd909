/*
 * Stores one float per source in a shared map and has the subclass's UpdateModifier refold the map
 * into the value readers get. Add and remove do this at once and then notify. The three IETween
 * forms settle the start and end and hand them to one Tween routine, which stores and refolds
 * frame by frame without notifying.
 */
#include "toolkit/pattern/FloatModifierWithRegisteredSource.h"

#include "engine/app/Time.h"
#include "engine/routine/Waits.h"
#include "toolkit/pattern/TweenProgress.h"

namespace game {

// The fold reads the map and the callback may read Value, so store, refold and notify must stay in
// this order.
void FloatModifierWithRegisteredSource::AddModifier(int32_t id, float value) {
    _source.Set(id, value);
    UpdateModifier();
    if (_onChanged) _onChanged();
}

void FloatModifierWithRegisteredSource::RemoveModifier(int32_t id) {
    if (!_source.Remove(id)) return;
    UpdateModifier();
    if (_onChanged) _onChanged();
}

engine::Routine FloatModifierWithRegisteredSource::IETween(const engine::Object* object, float from,
                                                           float to,
                                                           engine::AnimationCurve valueCurve,
                                                           float duration, Callback onFinished,
                                                           ValueCallback onUpdate) {
    return Tween(SourceIdOf(object), from, to, false, std::move(valueCurve), duration,
                 std::move(onFinished), std::move(onUpdate), _lifetime.Watch());
}

engine::Routine FloatModifierWithRegisteredSource::IETween(const engine::Object* object, float to,
                                                           engine::AnimationCurve valueCurve,
                                                           float duration, Callback onFinished,
                                                           ValueCallback onUpdate) {
    const int32_t id = SourceIdOf(object);
    // Read when the routine is made, not at its first step, so a contribution changed in between
    // does not move the start.
    const float* present = _source.Find(id);
    return Tween(id, present ? *present : 1.0f, to, false, std::move(valueCurve), duration,
                 std::move(onFinished), std::move(onUpdate), _lifetime.Watch());
}

engine::Routine FloatModifierWithRegisteredSource::IETween(const engine::Object* object,
                                                           engine::AnimationCurve valueCurve,
                                                           float duration, Callback onFinished,
                                                           ValueCallback onUpdate) {
    // The two zeros are ignored, since the curve-only flag makes the curve's value the
    // contribution itself.
    return Tween(SourceIdOf(object), 0, 0, true, std::move(valueCurve), duration,
                 std::move(onFinished), std::move(onUpdate), _lifetime.Watch());
}

engine::Routine FloatModifierWithRegisteredSource::Tween(
    int32_t id, float from, float to, bool isCurveOnly, engine::AnimationCurve valueCurve,
    float duration, Callback onFinished, ValueCallback onUpdate, std::weak_ptr<const char> alive) {
    const auto valueAt = [&](float progress) {
        const float shaped = valueCurve.Evaluate(progress);
        // From 2 to 4, a curve value of 0.5 gives 3 and one of 1.5 gives 5, as nothing here clamps
        // the curve.
        return isCurveOnly ? shaped : from + (to - from) * shaped;
    };
    if (!_source.Contains(id)) _source.Set(id, valueAt(0));
    const TweenProgress clock(duration, false);
    while (true) {
        const float progress = clock.Progress();
        const float value = valueAt(progress);
        _source.Set(id, value);
        // Runs before the refold, so a Value read inside onUpdate does not yet include this
        // frame's contribution.
        if (onUpdate) onUpdate(value);
        UpdateModifier();
        co_await engine::NextFrame();
        // The routine holds its own weak_ptr, so this test touches no member; it must stay ahead
        // of every member use that follows the wait.
        if (alive.expired()) co_return;
        if (progress >= 1) break;
    }
    if (onFinished) onFinished();
}

}  // namespace game
