/*
 * Builds a GeneralData from the older format's JSON object by looking each field up by name and
 * converting it onto the default already in place. Nothing is checked across fields and no record
 * is migrated; that is left to GeneralDataLoader. An exception from a conversion ends the whole
 * reading, so the caller never gets a half-filled aggregate.
 */
#include "core/data/GeneralData.h"

#include <stdexcept>
#include <string>

#include "engine/core/JsonInput.h"

namespace game {

namespace {

// A field that is missing or null leaves the target as it is.
template <typename T>
bool ReadField(const nlohmann::ordered_json& j, const char* name, T& target) {
    const auto it = j.find(name);
    if (it == j.end() || it->is_null()) return false;
    engine::ReadJson(*it, target);
    return true;
}

template <typename T>
void ReadOptional(const nlohmann::ordered_json& j, const char* name, std::optional<T>& target) {
    T value;
    if (ReadField(j, name, value)) target = std::move(value);
}

// The record is read aside and handed over only when the key holds one. Otherwise the target
// pointer stays as it was: levelData keeps its default object, while adsProperties stays null,
// which Migrate takes as the sign to build the records from the plain fields.
template <typename T>
void ReadRecord(const nlohmann::ordered_json& j, const char* name, std::shared_ptr<T>& target) {
    auto record = std::make_shared<T>();
    if (ReadField(j, name, *record)) target = std::move(record);
}

}  // namespace

GeneralData GeneralData::FromJson(const nlohmann::ordered_json& j) {
    if (!j.is_object()) throw std::invalid_argument("the older aggregate must be a JSON object");
    GeneralData data;
    ReadField(j, "id", data.id);
    ReadField(j, "inter", data.inter);
    ReadField(j, "video", data.video);
    ReadField(j, "mrec", data.mrec);
    ReadField(j, "isRemoveAds", data.isRemoveAds);
    ReadField(j, "dictLevelsCampaign", data.dictLevelsCampaign);
    ReadField(j, "dictLevelsChapter", data.dictLevelsChapter);
    ReadOptional(j, "dictLevelsCampaignProperties", data.dictLevelsCampaignProperties);
    ReadOptional(j, "dictLevelsChapterProperties", data.dictLevelsChapterProperties);
    ReadField(j, "levelCurrent", data.levelCurrent);
    ReadRecord(j, "levelData", data.levelData);
    ReadRecord(j, "adsProperties", data.adsProperties);
    ReadRecord(j, "personalData", data.personalData);
    return data;
}

}  // namespace game
