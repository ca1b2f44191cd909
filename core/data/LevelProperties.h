#pragma once
// The progress record of one level that has been unlocked or played. A level without a record
// is locked.

#include <cstdint>
#include <tuple>

#include "core/data/OrderedMapJson.h"
#include "core/vocabulary/GameEnums.h"
#include "engine/core/CheckedNumber.h"
#include "engine/core/OrderedMap.h"
#include "foundation/save/RecordJson.h"
#include "foundation/util/FieldRegistry.h"

namespace game {

struct LevelProperties {
    /// 0 unlocked, 1 passed.
    int32_t state = 0;
    /// 1 in records migrated from the older format, 0 otherwise; nothing reads it.
    int32_t playTime = 0;
    /// Starts of the level minus one: -1 when created by an unlock, 0 at a first start.
    int32_t retryTime = 0;
    /// Extra-time purchases used in this level, over all plays.
    int32_t saveMe = 0;
    /// Boosters spent in this level, over all plays.
    engine::OrderedMap<CurrencyType, int32_t> dictBoosterUsed{
        {CurrencyType::BoosterHint, 0}, {CurrencyType::BoosterFrozenTime, 0}, {CurrencyType::BoosterCompass, 0}};

    [[nodiscard]] bool isPassLevel() const { return state == 1; }
    [[nodiscard]] bool isUnlockLevel() const { return state >= 0; }
    void PassLevel() { state = 1; }
    // Counts read from a file may already stand at their largest value: they stay there.
    void RetryGame() { retryTime = engine::SaturatingAdd(retryTime, 1); }
    void UseSaveMe() { saveMe = engine::SaturatingAdd(saveMe, 1); }
    void UseBooster(CurrencyType type) {
        int32_t& count = dictBoosterUsed[type];
        count = engine::SaturatingAdd(count, 1);
    }

    static constexpr auto Fields() {
        return std::tuple{Field{"state", &LevelProperties::state}, Field{"playTime", &LevelProperties::playTime},
                          Field{"retryTime", &LevelProperties::retryTime}, Field{"saveMe", &LevelProperties::saveMe},
                          Field{"dictBoosterUsed", &LevelProperties::dictBoosterUsed}};
    }
};

}  // namespace game
