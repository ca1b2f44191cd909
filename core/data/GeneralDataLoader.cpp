#include "core/data/GeneralDataLoader.h"

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/JsonInput.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "foundation/save/HFile.h"

namespace game {

namespace {

template <SaveRecord T>
bool HasSaveFile() {
    std::error_code error;
    return std::filesystem::exists(HFile::GetPath(T::kClassName), error);
}

// The oldest texts carry progress as plain numbers only.
GeneralData::LevelMap FromPlainProgress(const engine::OrderedMap<int32_t, int32_t>& progress) {
    GeneralData::LevelMap records;
    for (const auto& [key, value] : progress) {
        LevelProperties record;
        record.state = value > 0 ? 1 : 0;
        record.retryTime = -1;
        record.playTime = 1;
        records.Set(key, record);
    }
    return records;
}

// A migration that leaves no level at all would lock the player out of the game.
void EnsureAnyLevel(LevelData& levelData) {
    if (levelData.dictLevelsData.empty()) levelData.Default();
}

}  // namespace

std::unique_ptr<GeneralData> GeneralDataLoader::Load() {
    if (!engine::Prefs::HasKey(keyGeneralData)) return LoadFromFiles();
    GeneralData old;
    try {
        std::string error;
        const auto json =
            engine::ParseJsonInput<nlohmann::ordered_json>(engine::Prefs::GetString(keyGeneralData), &error);
        if (!json) throw std::invalid_argument("the text " + error);
        old = GeneralData::FromJson(*json);
    } catch (const std::exception& e) {
        engine::Log::Error("GeneralData could not be read and is dropped: " + std::string(e.what()));
        engine::Prefs::DeleteKey(keyGeneralData);
        engine::Prefs::Save();
        return LoadFromFiles();
    }
    return Migrate(std::move(old));
}

std::unique_ptr<GeneralData> GeneralDataLoader::LoadFromFiles() {
    auto data = std::make_unique<GeneralData>();
    data->personalData = LoadPersonal();
    data->adsProperties = std::make_shared<AdsProperties>(HFile::LoadDataLocal<AdsProperties>());
    data->levelData = LoadLevel();
    return data;
}

std::unique_ptr<GeneralData> GeneralDataLoader::Migrate(GeneralData old) {
    auto data = std::make_unique<GeneralData>(std::move(old));
    if (!data->dictLevelsCampaignProperties) data->dictLevelsCampaignProperties = FromPlainProgress(data->dictLevelsCampaign);
    if (!data->dictLevelsChapterProperties) data->dictLevelsChapterProperties = FromPlainProgress(data->dictLevelsChapter);

    if (!data->adsProperties) {
        auto ads = std::make_shared<AdsProperties>();
        ads->inter = data->inter;
        ads->reward = data->video;
        ads->mrec = data->mrec;
        ads->isRemoveAds = data->isRemoveAds;
        data->adsProperties = std::move(ads);
        data->personalData = LoadPersonal();
        data->levelData = std::make_shared<LevelData>();
        data->levelData->MigrateCampaignProperties(*data->dictLevelsCampaignProperties);
    } else {
        // The aggregate already holds records. A record that also has a save file was changed
        // since by this version of the game, so the file is the newer one.
        if (HasSaveFile<AdsProperties>())
            data->adsProperties = std::make_shared<AdsProperties>(HFile::LoadDataLocal<AdsProperties>());
        if (!data->personalData || HasSaveFile<PersonalData>()) {
            data->personalData = LoadPersonal();
        } else {
            data->personalData->CountSession();
        }
        if (HasSaveFile<LevelData>()) {
            data->levelData = LoadLevel();
        } else {
            LevelData& levelData = *data->levelData;
            if (!levelData.MigrateCampaignProperties(levelData.dictLevelsCampaignProperties))
                levelData.MigrateCampaignProperties(*data->dictLevelsCampaignProperties);
        }
    }
    EnsureAnyLevel(*data->levelData);
    // The old entry goes only once its records are in their files: a stop in between finds them
    // there, and a failed write leaves the entry for the next start to migrate again.
    const bool written = HFile::SaveLocal(*data->personalData) && HFile::SaveLocal(*data->adsProperties) &&
                         HFile::SaveLocal(*data->levelData);
    if (!written) {
        engine::Log::Error("GeneralData is kept until the records migrated from it can be written");
        return data;
    }
    engine::Prefs::DeleteKey(keyGeneralData);
    // The key's removal is committed now: a second migration would count the old data again.
    engine::Prefs::Save();
    return data;
}

std::shared_ptr<PersonalData> GeneralDataLoader::LoadPersonal() {
    auto personal = std::make_shared<PersonalData>(HFile::LoadDataLocal<PersonalData>());
    personal->CountSession();
    return personal;
}

std::shared_ptr<LevelData> GeneralDataLoader::LoadLevel() {
    auto levelData = std::make_shared<LevelData>(HFile::LoadDataLocal<LevelData>());
    if (levelData->MigrateCampaignProperties(levelData->dictLevelsCampaignProperties)) levelData->CallDelaySave();
    return levelData;
}

}  // namespace game
