#pragma once
// What the game below the analytics subsystem reports: tutorial, level and currency events. The
// analytics facade installs itself when it wakes; without it nothing is reported.

#include <cstdint>
#include <string_view>

#include "core/facades/Installable.h"
#include "core/vocabulary/GameEnums.h"
#include "engine/core/OrderedMap.h"

namespace game {

class AnalyticsFacade : public Installable<AnalyticsFacade> {
public:
    // Each returns at once; the facade decides whether and when the event goes out.
    virtual void StartTutorial() = 0;
    virtual void CompletedTutorial() = 0;
    /// retryTime: how many times the current level was played before.
    virtual void LevelStart(int32_t retryTime) = 0;
    /// duration: whole seconds; dictBooster: boosters used in the level.
    virtual void LevelComplete(int32_t retryTime, int32_t duration,
                               const engine::OrderedMap<CurrencyType, int32_t>& dictBooster) = 0;
    /// duration: whole seconds.
    virtual void LevelLose(int32_t numSaveMeUsed, int32_t duration) = 0;
    /// value: the positive amount earned.
    virtual void CurrencyEarn(CurrencyType currencyType, int32_t value, std::string_view source) = 0;
    /// value: the negative change, as it was made.
    virtual void CurrencySpend(CurrencyType currencyType, int32_t value, std::string_view source) = 0;

protected:
    ~AnalyticsFacade() = default;
};

}  // namespace game
