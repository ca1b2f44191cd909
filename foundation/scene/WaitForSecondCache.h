#pragma once
// One shared wait per duration of game time, for the helper components' routines.

#include <unordered_map>

#include "engine/core/Statics.h"
#include "engine/routine/Waits.h"

namespace game {

/// A wait of `seconds` of scaled time, counted from when it is awaited.
struct WaitForSeconds {
    float seconds = 0;
    [[nodiscard]] auto operator co_await() const { return engine::Seconds(seconds); }
};

class WaitForSecondCache {
public:
    WaitForSecondCache() = delete;
    /// The shared wait for that duration (compared exactly), made at its first request.
    [[nodiscard]] static const WaitForSeconds& Get(float duration) {
        return cache.try_emplace(duration, WaitForSeconds{duration}).first->second;
    }
    static inline std::unordered_map<float, WaitForSeconds> cache;

private:
    static inline engine::StaticReset cacheReset{cache};
};

}  // namespace game
