#pragma once
// A colour folded from every registered source's contribution onto an origin colour, by blend
// operations and factors (as a renderer blends) or by a function of its own. Value reads
// (0, 0, 0, 0) until the first add, remove or clear, whatever the origin.

#include <cstdint>
#include <functional>

#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "toolkit/pattern/Lifetime.h"
#include "toolkit/pattern/RegisteredSourceMap.h"

namespace game {

enum class ColorBlendOperation : int32_t { Add = 0, Mul = 1, Min = 2, Max = 3 };

/// Src is the running value, Dst the contribution being folded onto it.
enum class ColorBlendFactor : int32_t {
    Zero = 0,
    One = 1,
    SrcAlpha = 2,
    DstAlpha = 3,
    OneMinusSrcAlpha = 4,
    OneMinusDstAlpha = 5,
};

/// (running value, contribution) → the new running value.
using CustomBlendFunc = std::function<engine::Color(engine::Color src, engine::Color dst)>;

class ColorBlendModifierWithRegisteredSource {
public:
    using Callback = std::function<void()>;

    /// The colour operation and factors serve for alpha too.
    ColorBlendModifierWithRegisteredSource(engine::Color originColor, ColorBlendOperation blendOp,
                                           ColorBlendFactor srcBlendFactor,
                                           ColorBlendFactor dstBlendFactor, Callback onChanged);
    ColorBlendModifierWithRegisteredSource(engine::Color originColor, ColorBlendOperation blendOp,
                                           ColorBlendOperation alphaBlendOp,
                                           ColorBlendFactor srcBlendFactor,
                                           ColorBlendFactor dstBlendFactor,
                                           ColorBlendFactor srcAlphaBlendFactor,
                                           ColorBlendFactor dstAlphaBlendFactor,
                                           Callback onChanged);
    /// Every contribution folded by the function.
    ColorBlendModifierWithRegisteredSource(engine::Color originColor,
                                           CustomBlendFunc customBlendFunc, Callback onChanged);
    ColorBlendModifierWithRegisteredSource(const ColorBlendModifierWithRegisteredSource&) = delete;
    ColorBlendModifierWithRegisteredSource& operator=(
        const ColorBlendModifierWithRegisteredSource&) = delete;

    /// The channel-wise sum of every contribution, alpha included.
    [[nodiscard]] static ColorBlendModifierWithRegisteredSource Additive(Callback onChanged);
    /// Each contribution weighted by its own alpha, the running value by its alpha.
    [[nodiscard]] static ColorBlendModifierWithRegisteredSource AlphaBlend(Callback onChanged);
    /// The channel-wise product, from white.
    [[nodiscard]] static ColorBlendModifierWithRegisteredSource Multiply(Callback onChanged);

    [[nodiscard]] engine::Color Value() const { return _value; }

    /// Stores or replaces, recomputes and calls onChanged every time.
    void AddModifier(int32_t id, engine::Color value);
    void AddModifier(const engine::Object* source, engine::Color value) {
        AddModifier(SourceIdOf(source), value);
    }
    /// An absent source does nothing.
    void RemoveModifier(int32_t id);
    void RemoveModifier(const engine::Object* source) { RemoveModifier(SourceIdOf(source)); }
    /// Value becomes the origin colour.
    void RemoveAllModifier();

    /// Unstarted: the object's contribution runs to toColor over `duration` seconds (of unscaled
    /// time when isUseUnscaledTime), from its present contribution or else from the present
    /// Value (registering it so). Each frame recomputes and calls onChanged; the frame after the
    /// progress reaches 1 stores toColor, recomputes, calls onChanged, then onFinished. The
    /// routine ends quietly if the modifier dies.
    [[nodiscard]] engine::Routine IETween(const engine::Object* object, engine::Color toColor,
                                          float duration, engine::Ease ease, bool isUseUnscaledTime,
                                          Callback onFinished = nullptr);
    /// The same, linear.
    [[nodiscard]] engine::Routine IETween(const engine::Object* object, engine::Color toColor,
                                          float duration, bool isUseUnscaledTime,
                                          Callback onFinished = nullptr);
    /// From fromColor (registered as the contribution when the object has none).
    [[nodiscard]] engine::Routine IETween(const engine::Object* object, engine::Color fromColor,
                                          engine::Color toColor, float duration, engine::Ease ease,
                                          bool isUseUnscaledTime, Callback onFinished = nullptr);
    [[nodiscard]] engine::Routine IETween(const engine::Object* object, engine::Color fromColor,
                                          engine::Color toColor, float duration,
                                          bool isUseUnscaledTime, Callback onFinished = nullptr);

private:
    void Recompute();
    [[nodiscard]] engine::Color Fold(engine::Color src, engine::Color dst) const;
    engine::Routine Tween(int32_t id, bool hasFrom, engine::Color fromColor, engine::Color toColor,
                          float duration, bool hasEase, engine::Ease ease, bool isUseUnscaledTime,
                          Callback onFinished, std::weak_ptr<const char> alive);

    engine::Color _originColor;
    ColorBlendOperation _blendOp{};
    ColorBlendOperation _alphaBlendOp{};
    ColorBlendFactor _srcBlendFactor{};
    ColorBlendFactor _dstBlendFactor{};
    ColorBlendFactor _srcAlphaBlendFactor{};
    ColorBlendFactor _dstAlphaBlendFactor{};
    RegisteredSourceMap<engine::Color> _source;
    engine::Color _value = engine::Color::clear();
    Callback _onChanged;
    CustomBlendFunc _customBlendFunc;
    Lifetime _lifetime;
};

}  // namespace game
