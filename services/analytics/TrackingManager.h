#pragma once
// The analytics facade, as far as the game core and the home room need it: a component on a kept
// object of the first scene. Events are logged through the platform's analytics service, and
// only while analytics may fire: started, on a phone or tablet, in a Final build. It installs
// itself as the core's AnalyticsFacade when it wakes. Placeholder of the analytics subsystem, which replaces it in place.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/facades/AnalyticsFacade.h"
#include "core/vocabulary/GameEnums.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Statics.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "platform/analytics/Analytics.h"

namespace game {

class TrackingManager : public engine::Behaviour, public AnalyticsFacade {
public:
    static inline engine::Ref<TrackingManager> instance;
    static inline engine::StaticReset instanceReset{instance};

    /// Set once the analytics service's dependency check answered Available.
    bool initAnalytics = false;

    /// Started, on a phone or tablet, and GameData's cheatMode is Final.
    [[nodiscard]] bool isCanFire() const;

    /// In a Final build: checks the analytics dependencies; when available marks analytics
    /// started and starts the remote-configuration fetch once, otherwise logs one error line
    /// and tries again 0.5 s later. In any other build it does nothing.
    void Init();

    // Each returns at once; the ones that read the current level log one frame later.
    void StartTutorial() override;
    void CompletedTutorial() override;
    void LevelStart(int32_t retryTime) override;
    /// duration: whole seconds; dictBooster: boosters used in the level (Gold is not logged).
    void LevelComplete(int32_t retryTime, int32_t duration,
                       const engine::OrderedMap<CurrencyType, int32_t>& dictBooster) override;
    /// duration: whole seconds.
    void LevelLose(int32_t numSaveMeUsed, int32_t duration) override;
    /// value: the positive amount earned.
    void CurrencyEarn(CurrencyType currencyType, int32_t value, std::string_view source) override;
    /// value: the negative change, logged as given.
    void CurrencySpend(CurrencyType currencyType, int32_t value, std::string_view source) override;

    void Awake() override;
    void Start() override;

private:
    engine::Task<> CheckDependencies();
    /// Logs the event one frame later, after the current level's three parameters.
    engine::Task<> LogLevelEvent(std::string name, std::vector<platform::AnalyticsParameter> parameters);
    engine::Task<> LogCurrency(std::string name, CurrencyType type, int32_t value, std::string source);
    engine::Task<> LogLevelLose(int32_t numSaveMeUsed, int32_t duration);

    bool remoteConfigStarted_ = false;
};

}  // namespace game
