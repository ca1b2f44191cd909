#include "toolkit/pattern/ModifierCountdown.h"

#include "engine/app/Time.h"
#include "engine/routine/Waits.h"

namespace game {
namespace detail {

void SourceCountdowns::Restart(int32_t source, float duration,
                               std::function<void(int32_t)> expire) {
    if (auto running = _corCountdowns.find(source); running != _corCountdowns.end()) {
        _context->StopCoroutine(running->second);
        _corCountdowns.erase(running);
    }
    // The first step runs inside the start, so a countdown of 0 or less is over before it returns.
    const engine::Coroutine handle =
        _context->StartCoroutine(CountDown(source, duration, std::move(expire), _lifetime.Watch()));
    if (handle.IsRunning()) _corCountdowns[source] = handle;
}

engine::Routine SourceCountdowns::CountDown(int32_t source, float duration,
                                            std::function<void(int32_t)> expire,
                                            std::weak_ptr<const char> alive) {
    // The same 10 µs slack as engine waits, so frame times that sum a little low cost no frame.
    const double end = engine::Time::timeAsDouble() + duration - 1e-5;
    while (engine::Time::timeAsDouble() < end) {
        co_await engine::NextFrame();
        if (alive.expired()) co_return;
    }
    _corCountdowns.erase(source);
    expire(source);
}

}  // namespace detail

void ModifierFloatCountdown::Add(int32_t source, float value, float duration) {
    _modifier->AddModifier(source, value);
    _countdowns.Restart(source, duration,
                        [modifier = _modifier](int32_t id) { modifier->RemoveModifier(id); });
}

void ModifierBoolCountdown::Add(int32_t source, float duration) {
    _modifier->AddModifier(source);
    _countdowns.Restart(source, duration,
                        [modifier = _modifier](int32_t id) { modifier->RemoveModifier(id); });
}

}  // namespace game
