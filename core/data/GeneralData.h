#pragma once
// The aggregate of the three records, with the fields of the older storage format that it was
// once saved in whole (under the key-value entry "GeneralData"). Not saved as a whole.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/data/AdsProperties.h"
#include "core/data/LevelData.h"
#include "core/data/PersonalData.h"
#include "core/vocabulary/GameEnums.h"
#include "engine/core/OrderedMap.h"

namespace game {

class GeneralData {
public:
    using LevelMap = LevelData::LevelMap;

    // The older format.
    std::string id;
    int32_t inter = 0;
    int32_t video = 0;
    int32_t mrec = 0;
    bool isRemoveAds = false;
    /// Progress by level number (chapter 1) and by chapter; a positive value means passed.
    engine::OrderedMap<int32_t, int32_t> dictLevelsCampaign;
    engine::OrderedMap<int32_t, int32_t> dictLevelsChapter;
    /// Absent (not merely empty) in texts older still.
    std::optional<LevelMap> dictLevelsCampaignProperties;
    std::optional<LevelMap> dictLevelsChapterProperties;
    int32_t levelCurrent = 0;

    // The records; the ad and personal ones are absent until loaded or migrated.
    std::shared_ptr<LevelData> levelData = std::make_shared<LevelData>();
    std::shared_ptr<AdsProperties> adsProperties;
    std::shared_ptr<PersonalData> personalData;

    /// Reads the older format's JSON; a missing or null field keeps its value above. Throws
    /// nlohmann::json::exception, engine::JsonInputError or std::invalid_argument for a text of the
    /// wrong shape or with numbers out of range.
    [[nodiscard]] static GeneralData FromJson(const nlohmann::ordered_json& j);

    // Forwarders to the records (no analytics here; the facade reports).
    [[nodiscard]] bool isLevelIDCompleted(int32_t levelId) const { return levelData->isLevelIDCompleted(levelId); }
    [[nodiscard]] bool isLevelIDUnlocked(int32_t levelId) const { return levelData->isLevelIDUnlocked(levelId); }
    void UnlockLevelByManual(int32_t levelId) { levelData->UnlockLevelByManual(levelId); }
    void LevelStart() { levelData->LevelStart(); }
    void UseSaveMe() { levelData->UseSaveMe(); }
    void UsedBooster(int32_t levelId, CurrencyType type) { levelData->UsedBooster(levelId, type); }
    [[nodiscard]] LevelData::BoosterCounts& GetAllBoosterUsing(int32_t levelId) {
        return levelData->GetAllBoosterUsing(levelId);
    }
    [[nodiscard]] int32_t GetCurrencyExits(CurrencyType type) const { return personalData->GetCurrencyExits(type); }
    void ChangeCurrency(CurrencyType type, int32_t amount) { personalData->ChangeCurrency(type, amount); }
    void SetCurrency(CurrencyType type, int32_t count) { personalData->SetCurrency(type, count); }
    void AdImpression(AdsType type) { adsProperties->AdImpression(type); }
    void RemoveAds(bool removeAds) { adsProperties->ChangeRemoveAds(removeAds); }
    void SetLevelPlayCurrent(GameMode mode, int32_t chapter, int32_t level) {
        levelData->SetLevelPlay(mode, chapter, level);
    }
};

}  // namespace game
