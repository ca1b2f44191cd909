#pragma once
// The level progress record: the level last started and the progress store, keyed by level
// identifier. Saved deferred.

#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>

#include "core/data/LevelProperties.h"
#include "core/data/OrderedMapJson.h"
#include "core/vocabulary/GameEnums.h"
#include "engine/core/OrderedMap.h"
#include "foundation/save/IHObject.h"
#include "foundation/save/RecordJson.h"
#include "foundation/util/FieldRegistry.h"

namespace game {

/// Owned through a shared_ptr by GeneralData, so that its deferred saves can run.
class LevelData : public IHObject, public std::enable_shared_from_this<LevelData> {
public:
    using LevelMap = engine::OrderedMap<int32_t, LevelProperties>;
    using BoosterCounts = engine::OrderedMap<CurrencyType, int32_t>;

    static constexpr std::string_view kClassName = "LevelData";

    /// Mode, chapter and level number of the level last started through the level loader.
    GameMode gameModeCurrent = GameMode::None;
    int32_t chapterCurrent = 0;
    int32_t levelCurrent = 0;
    /// The progress store: level identifier to progress.
    LevelMap dictLevelsData;
    /// Older format: chapter 1 progress by level number, read once by the migration.
    LevelMap dictLevelsCampaignProperties;
    /// Older format; kept empty.
    LevelMap dictLevelsChapterProperties;

    /// A single record: chapter 1, level 1 of the active level map, unlocked, retryTime -1.
    void Default() override;

    void SetLevelPlay(GameMode mode, int32_t chapter, int32_t level);
    void CallDelaySave() const;

    /// The record of a level identifier, or nullptr.
    [[nodiscard]] LevelProperties* Find(int32_t levelId);
    [[nodiscard]] const LevelProperties* Find(int32_t levelId) const;

    [[nodiscard]] bool isLevelIDCompleted(int32_t levelId) const;
    [[nodiscard]] bool isLevelIDUnlocked(int32_t levelId) const;
    /// Adds an unlocked record (retryTime 0) and saves; an identifier with a record keeps it
    /// unchanged.
    void UnlockLevelByManual(int32_t levelId);
    /// A start of the current level: retryTime + 1, or a new record with retryTime 0; saves. The
    /// home room gets no record from its visits, and a room off the level map (identifier -1)
    /// none at all: neither changes anything here.
    void LevelStart();
    /// One more save-me in the current level's record, which must exist (std::logic_error) unless
    /// the level keeps no record (see LevelStart); saves.
    void UseSaveMe();
    /// One more booster in the level's record, which must exist (std::logic_error) unless the
    /// level is off the map (-1); saves.
    void UsedBooster(int32_t levelId, CurrencyType type);
    /// The record's own booster map, or an empty scratch map (emptied at every such call) when
    /// the level has no record; good until the store next changes.
    [[nodiscard]] BoosterCounts& GetAllBoosterUsing(int32_t levelId);

    /// Files the older format's chapter 1 entries under their level identifiers when the store
    /// is empty; true when it moved any (the caller saves).
    bool MigrateCampaignProperties(const LevelMap& campaign);

    static constexpr auto Fields() {
        return std::tuple{Field{"gameModeCurrent", &LevelData::gameModeCurrent},
                          Field{"chapterCurrent", &LevelData::chapterCurrent},
                          Field{"levelCurrent", &LevelData::levelCurrent},
                          Field{"dictLevelsData", &LevelData::dictLevelsData},
                          Field{"dictLevelsCampaignProperties", &LevelData::dictLevelsCampaignProperties},
                          Field{"dictLevelsChapterProperties", &LevelData::dictLevelsChapterProperties}};
    }

private:
    [[nodiscard]] int32_t CurrentLevelId() const;
    [[nodiscard]] LevelProperties& Existing(int32_t levelId);

    BoosterCounts noRecordBoosters_;
};

}  // namespace game
