/*
 * Blends the colours registered by several sources, one after another, onto an origin colour. Each
 * change to the source map is followed by a full recomputation and then the change callback, so
 * listeners read a finished value. Tweens take the same path: every step sets one source's colour
 * through AddModifier. A tween can outlive the modifier, so it carries a lifetime watch and tests
 * it after each wait before touching any member.
 */
#include "toolkit/pattern/ColorBlendModifierWithRegisteredSource.h"

#include "engine/math/Mathf.h"
#include "engine/routine/Waits.h"
#include "toolkit/pattern/TweenProgress.h"

namespace game {
namespace {

using engine::Color;

/// A factor from the running value (src) and the contribution (dst); an unknown one gives 0.
float FactorOf(ColorBlendFactor factor, const Color& src, const Color& dst) {
    // There is no default case, so an unknown value drops out of the switch to the final return.
    switch (factor) {
        case ColorBlendFactor::Zero:
            return 0;
        case ColorBlendFactor::One:
            return 1;
        case ColorBlendFactor::SrcAlpha:
            return src.a;
        case ColorBlendFactor::DstAlpha:
            return dst.a;
        case ColorBlendFactor::OneMinusSrcAlpha:
            return 1 - src.a;
        case ColorBlendFactor::OneMinusDstAlpha:
            return 1 - dst.a;
    }
    return 0;
}

/// One channel; an unknown operation leaves the running value as it is.
float Blend(ColorBlendOperation op, float src, float dst, float s, float d) {
    // The factors apply to every operation, not only to Add. With src 0.5, dst 0.8, s 1 and d 0.5,
    // Add gives 0.4 + 0.5 = 0.9, Mul 0.2, Min 0.4 and Max 0.5. Nothing is clamped here, so sums
    // can exceed 1.
    switch (op) {
        case ColorBlendOperation::Add:
            return dst * d + src * s;
        case ColorBlendOperation::Mul:
            return dst * src * s * d;
        case ColorBlendOperation::Min:
            return engine::Mathf::Min(src * s, dst * d);
        case ColorBlendOperation::Max:
            return engine::Mathf::Max(src * s, dst * d);
    }
    return src;
}

}  // namespace

// Passes the one operation and factor pair on twice, so alpha is blended by the same rule as the
// colour channels.
ColorBlendModifierWithRegisteredSource::ColorBlendModifierWithRegisteredSource(
    Color originColor, ColorBlendOperation blendOp, ColorBlendFactor srcBlendFactor,
    ColorBlendFactor dstBlendFactor, Callback onChanged)
    : ColorBlendModifierWithRegisteredSource(originColor, blendOp, blendOp, srcBlendFactor,
                                             dstBlendFactor, srcBlendFactor, dstBlendFactor,
                                             std::move(onChanged)) {}

ColorBlendModifierWithRegisteredSource::ColorBlendModifierWithRegisteredSource(
    Color originColor, ColorBlendOperation blendOp, ColorBlendOperation alphaBlendOp,
    ColorBlendFactor srcBlendFactor, ColorBlendFactor dstBlendFactor,
    ColorBlendFactor srcAlphaBlendFactor, ColorBlendFactor dstAlphaBlendFactor, Callback onChanged)
    : _originColor(originColor),
      _blendOp(blendOp),
      _alphaBlendOp(alphaBlendOp),
      _srcBlendFactor(srcBlendFactor),
      _dstBlendFactor(dstBlendFactor),
      _srcAlphaBlendFactor(srcAlphaBlendFactor),
      _dstAlphaBlendFactor(dstAlphaBlendFactor),
      _onChanged(std::move(onChanged)) {}

// Fold tests the custom function first, so while one is set the operations and factors play no
// part.
ColorBlendModifierWithRegisteredSource::ColorBlendModifierWithRegisteredSource(
    Color originColor, CustomBlendFunc customBlendFunc, Callback onChanged)
    : _originColor(originColor),
      _onChanged(std::move(onChanged)),
      _customBlendFunc(std::move(customBlendFunc)) {}

ColorBlendModifierWithRegisteredSource ColorBlendModifierWithRegisteredSource::Additive(
    Callback onChanged) {
    // Clear is the neutral start for a sum, as white is for the product in Multiply. The braced
    // return builds the object directly in the caller's storage, so no copy or move is made; a
    // named local would need one.
    return {Color::clear(), ColorBlendOperation::Add, ColorBlendFactor::One, ColorBlendFactor::One,
            std::move(onChanged)};
}

ColorBlendModifierWithRegisteredSource ColorBlendModifierWithRegisteredSource::AlphaBlend(
    Callback onChanged) {
    // Here the order of sources matters. From clear, a red of alpha 0.5 gives red 0.5 and alpha
    // 0.25. A blue of alpha 0.5 folded next weights the running value by its alpha of 0.25, giving
    // red 0.125, blue 0.5 and alpha 0.3125.
    return {Color::clear(), ColorBlendOperation::Add, ColorBlendFactor::SrcAlpha,
            ColorBlendFactor::DstAlpha, std::move(onChanged)};
}

ColorBlendModifierWithRegisteredSource ColorBlendModifierWithRegisteredSource::Multiply(
    Callback onChanged) {
    return {Color::white(), ColorBlendOperation::Mul, ColorBlendFactor::One, ColorBlendFactor::One,
            std::move(onChanged)};
}

Color ColorBlendModifierWithRegisteredSource::Fold(Color src, Color dst) const {
    // A custom function receives the running value first and the contribution second, and decides
    // all four channels itself.
    if (_customBlendFunc) return _customBlendFunc(src, dst);
    // Factors depend only on the two alphas, so red, green and blue share one pair while alpha has
    // its own.
    const float s = FactorOf(_srcBlendFactor, src, dst);
    const float d = FactorOf(_dstBlendFactor, src, dst);
    const float sa = FactorOf(_srcAlphaBlendFactor, src, dst);
    const float da = FactorOf(_dstAlphaBlendFactor, src, dst);
    return {Blend(_blendOp, src.r, dst.r, s, d), Blend(_blendOp, src.g, dst.g, s, d),
            Blend(_blendOp, src.b, dst.b, s, d), Blend(_alphaBlendOp, src.a, dst.a, sa, da)};
}

void ColorBlendModifierWithRegisteredSource::Recompute() {
    // Starts again from the origin because a contribution cannot in general be taken back out of a
    // blended result: after Min or Max, the losing value is gone. The cost of a change therefore
    // grows with the number of sources.
    _value = _originColor;
    _source.ForEach(
        [this](int32_t, const Color& contribution) { _value = Fold(_value, contribution); });
    if (_onChanged) _onChanged();
}

void ColorBlendModifierWithRegisteredSource::AddModifier(int32_t id, Color value) {
    // A tween calls this every frame with the same id, so it relies on Set replacing that source's
    // colour instead of adding a second entry.
    _source.Set(id, value);
    Recompute();
}

void ColorBlendModifierWithRegisteredSource::RemoveModifier(int32_t id) {
    // When Remove reports that nothing was taken out, the value stands and the callback is not
    // called.
    if (_source.Remove(id)) Recompute();
}

void ColorBlendModifierWithRegisteredSource::RemoveAllModifier() {
    // With no sources left, the recomputation returns the value to the origin colour. The callback
    // runs even if the map was already empty.
    _source.Clear();
    Recompute();
}

engine::Routine ColorBlendModifierWithRegisteredSource::IETween(const engine::Object* object,
                                                                Color toColor, float duration,
                                                                engine::Ease ease,
                                                                bool isUseUnscaledTime,
                                                                Callback onFinished) {
    // The source id and the lifetime watch are both taken during this call, before the routine is
    // stepped. The routine keeps the id and not the object pointer, so it never reads the object
    // later.
    return Tween(SourceIdOf(object), false, {}, toColor, duration, true, ease, isUseUnscaledTime,
                 std::move(onFinished), _lifetime.Watch());
}

engine::Routine ColorBlendModifierWithRegisteredSource::IETween(const engine::Object* object,
                                                                Color toColor, float duration,
                                                                bool isUseUnscaledTime,
                                                                Callback onFinished) {
    // Linear only fills the parameter: with hasEase false, Tween uses the raw progress and never
    // evaluates the ease.
    return Tween(SourceIdOf(object), false, {}, toColor, duration, false, engine::Ease::Linear,
                 isUseUnscaledTime, std::move(onFinished), _lifetime.Watch());
}

engine::Routine ColorBlendModifierWithRegisteredSource::IETween(const engine::Object* object,
                                                                Color fromColor, Color toColor,
                                                                float duration, engine::Ease ease,
                                                                bool isUseUnscaledTime,
                                                                Callback onFinished) {
    return Tween(SourceIdOf(object), true, fromColor, toColor, duration, true, ease,
                 isUseUnscaledTime, std::move(onFinished), _lifetime.Watch());
}

engine::Routine ColorBlendModifierWithRegisteredSource::IETween(const engine::Object* object,
                                                                Color fromColor, Color toColor,
                                                                float duration,
                                                                bool isUseUnscaledTime,
                                                                Callback onFinished) {
    return Tween(SourceIdOf(object), true, fromColor, toColor, duration, false,
                 engine::Ease::Linear, isUseUnscaledTime, std::move(onFinished), _lifetime.Watch());
}

engine::Routine ColorBlendModifierWithRegisteredSource::Tween(
    int32_t id, bool hasFrom, Color fromColor, Color toColor, float duration, bool hasEase,
    engine::Ease ease, bool isUseUnscaledTime, Callback onFinished,
    std::weak_ptr<const char> alive) {
    Color start;
    // Without a given start colour, a source already registered continues from its own
    // contribution, and a new one starts from the whole blended value.
    if (const Color* present = _source.Find(id)) {
        start = hasFrom ? fromColor : *present;
    } else {
        start = hasFrom ? fromColor : _value;
        // Stored without recomputing or notifying; the first AddModifier in the loop does both.
        _source.Set(id, start);
    }
    const TweenProgress clock(duration, isUseUnscaledTime);
    while (true) {
        const float progress = clock.Progress();
        // The clamp cuts off eases that overshoot, so the colour stays between start and toColor.
        // A channel going from 0.2 to 1 stands at 0.6 when t is 0.5.
        const float t =
            engine::Mathf::Clamp01(hasEase ? engine::Evaluate(ease, progress) : progress);
        // If the source is removed while the tween runs, the next step registers it again.
        AddModifier(id, start + (toColor - start) * t);
        co_await engine::NextFrame();
        // The modifier may have been destroyed during the wait, so this must come before any
        // member is used. The routine then ends without calling onFinished.
        if (alive.expired()) co_return;
        // Tests the progress measured before the wait, so the step at full progress stays for one
        // frame before the tween finishes.
        if (progress >= 1) break;
    }
    // The final colour, reported like every other change, so Value never lags behind it.
    AddModifier(id, toColor);
    // Runs after the final colour has been applied. The contribution stays registered until it is
    // removed.
    if (onFinished) onFinished();
}

}  // namespace game
