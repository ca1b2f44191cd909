#pragma once
// Registrations that last a while: Add registers a source on a modifier at once and removes it
// after `duration` seconds of scaled time; adding a source again restarts its full duration. The
// routines run on the context component (stopping with it leaves the source registered). The
// modifier must outlive the countdown: keep both on the same owner, the modifier declared first.

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "toolkit/pattern/BoolModifierWithRegisteredSource.h"
#include "toolkit/pattern/FloatModifierWithRegisteredSource.h"
#include "toolkit/pattern/Lifetime.h"

namespace game {
namespace detail {

/// One countdown routine per source, calling expire(source) once the time is up.
class SourceCountdowns {
public:
    explicit SourceCountdowns(engine::Behaviour* context) : _context(context) {}
    SourceCountdowns(const SourceCountdowns&) = delete;
    SourceCountdowns& operator=(const SourceCountdowns&) = delete;

    void Restart(int32_t source, float duration, std::function<void(int32_t)> expire);

private:
    engine::Routine CountDown(int32_t source, float duration, std::function<void(int32_t)> expire,
                              std::weak_ptr<const char> alive);

    engine::Ref<engine::Behaviour> _context;
    std::unordered_map<int32_t, engine::Coroutine> _corCountdowns;
    Lifetime _lifetime;
};

}  // namespace detail

class ModifierFloatCountdown {
public:
    ModifierFloatCountdown(engine::Behaviour* context, FloatModifierWithRegisteredSource* modifier)
        : _countdowns(context), _modifier(modifier) {}

    /// Stores the value (calling the modifier's onChanged) and restarts the countdown.
    void Add(int32_t source, float value, float duration);
    void Add(const engine::Object* source, float value, float duration) {
        Add(SourceIdOf(source), value, duration);
    }

private:
    detail::SourceCountdowns _countdowns;
    FloatModifierWithRegisteredSource* _modifier;
};

class ModifierBoolCountdown {
public:
    ModifierBoolCountdown(engine::Behaviour* context, BoolModifierWithRegisteredSource* modifier)
        : _countdowns(context), _modifier(modifier) {}

    /// Registers the source (a source already registered calls nothing) and restarts the countdown.
    void Add(int32_t source, float duration);
    void Add(const engine::Object* source, float duration) { Add(SourceIdOf(source), duration); }

private:
    detail::SourceCountdowns _countdowns;
    BoolModifierWithRegisteredSource* _modifier;
};

}  // namespace game
