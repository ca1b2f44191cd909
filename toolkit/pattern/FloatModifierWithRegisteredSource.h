#pragma once
// One float folded from every registered source's contribution: a product, a sum, or a bound
// (min, max). Each add, replace or remove recomputes and calls onChanged, even when nothing
// changed; the tween routines write a contribution each frame without calling it.

#include <functional>

#include "engine/math/AnimationCurve.h"
#include "engine/routine/Routine.h"
#include "toolkit/pattern/Lifetime.h"
#include "toolkit/pattern/RegisteredSourceMap.h"

namespace game {

class FloatModifierWithRegisteredSource {
public:
    using Callback = std::function<void()>;
    using ValueCallback = std::function<void(float)>;

    virtual ~FloatModifierWithRegisteredSource() = default;
    FloatModifierWithRegisteredSource(const FloatModifierWithRegisteredSource&) = delete;
    FloatModifierWithRegisteredSource& operator=(const FloatModifierWithRegisteredSource&) = delete;

    [[nodiscard]] float Value() const { return _value; }
    /// Where the fold starts: 1 for the product, 0 for the sum, the bound for min and max.
    [[nodiscard]] virtual float InitValue() const = 0;
    /// Recomputes Value without calling onChanged.
    virtual void UpdateModifier() = 0;

    void AddModifier(int32_t id, float value);
    void AddModifier(const engine::Object* source, float value) {
        AddModifier(SourceIdOf(source), value);
    }
    /// An absent source does nothing.
    void RemoveModifier(int32_t id);
    void RemoveModifier(const engine::Object* source) { RemoveModifier(SourceIdOf(source)); }
    [[nodiscard]] bool HasModifier(int32_t id) const { return _source.Contains(id); }

    /// Unstarted: the object's contribution runs from `from` to `to` shaped by the curve over
    /// `duration` seconds of scaled time, written each frame (onUpdate gets it), registering the
    /// source again if someone removed it. onFinished runs the frame after the progress reaches
    /// 1; the contribution stays at its last value. The routine ends quietly if the modifier dies.
    [[nodiscard]] engine::Routine IETween(const engine::Object* object, float from, float to,
                                          engine::AnimationCurve valueCurve, float duration,
                                          Callback onFinished = nullptr,
                                          ValueCallback onUpdate = nullptr);
    /// From the object's present contribution, or 1 when it has none.
    [[nodiscard]] engine::Routine IETween(const engine::Object* object, float to,
                                          engine::AnimationCurve valueCurve, float duration,
                                          Callback onFinished = nullptr,
                                          ValueCallback onUpdate = nullptr);
    /// The contribution is the curve's own value at the progress.
    [[nodiscard]] engine::Routine IETween(const engine::Object* object,
                                          engine::AnimationCurve valueCurve, float duration,
                                          Callback onFinished = nullptr,
                                          ValueCallback onUpdate = nullptr);

protected:
    FloatModifierWithRegisteredSource(float initValue, Callback onChanged)
        : _value(initValue), _onChanged(std::move(onChanged)) {}

    /// Folds every contribution in slot order onto InitValue.
    template <typename Fold>
    void FoldFromInit(Fold fold) {
        _value = InitValue();
        _source.ForEach([&](int32_t, float v) { _value = fold(_value, v); });
    }

    RegisteredSourceMap<float> _source;
    float _value;
    Callback _onChanged;

private:
    /// The contribution at a progress; isCurveOnly ignores from and to.
    engine::Routine Tween(int32_t id, float from, float to, bool isCurveOnly,
                          engine::AnimationCurve valueCurve, float duration, Callback onFinished,
                          ValueCallback onUpdate, std::weak_ptr<const char> alive);

    Lifetime _lifetime;
};

class FloatMulModifierWithRegisteredSource final : public FloatModifierWithRegisteredSource {
public:
    explicit FloatMulModifierWithRegisteredSource(Callback onChanged = nullptr)
        : FloatModifierWithRegisteredSource(1, std::move(onChanged)) {}
    [[nodiscard]] float InitValue() const override { return 1; }
    void UpdateModifier() override {
        FoldFromInit([](float value, float v) { return value * v; });
    }
};

class FloatAddModifierWithRegisteredSource final : public FloatModifierWithRegisteredSource {
public:
    explicit FloatAddModifierWithRegisteredSource(Callback onChanged = nullptr)
        : FloatModifierWithRegisteredSource(0, std::move(onChanged)) {}
    [[nodiscard]] float InitValue() const override { return 0; }
    void UpdateModifier() override {
        FoldFromInit([](float value, float v) { return value + v; });
    }
};

/// Never above `init`: a contribution counts only when strictly smaller; equal ones keep the
/// earlier.
class FloatMinModifierWithRegisteredSource final : public FloatModifierWithRegisteredSource {
public:
    FloatMinModifierWithRegisteredSource(float init, Callback onChanged)
        : FloatModifierWithRegisteredSource(init, std::move(onChanged)), _init(init) {}
    [[nodiscard]] float InitValue() const override { return _init; }
    void UpdateModifier() override {
        FoldFromInit([](float value, float v) { return v < value ? v : value; });
    }

private:
    float _init;
};

/// Never below `init`: a contribution counts only when strictly greater.
class FloatMaxModifierWithRegisteredSource final : public FloatModifierWithRegisteredSource {
public:
    FloatMaxModifierWithRegisteredSource(float init, Callback onChanged)
        : FloatModifierWithRegisteredSource(init, std::move(onChanged)), _init(init) {}
    [[nodiscard]] float InitValue() const override { return _init; }
    void UpdateModifier() override {
        FoldFromInit([](float value, float v) { return v > value ? v : value; });
    }

private:
    float _init;
};

}  // namespace game
