/*
 * Gives the save tests three records to write and read. Each names its file through kClassName,
 * lists its JSON keys with member pointers in Fields(), and fills in first-run values in
 * Default(). Constructed values differ from those of Default(), which lets a test tell a missing
 * file from a file with missing fields.
 */
#pragma once
// Small stand-ins of the game's three saved records, with the shapes their files need.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "foundation/save/IHObject.h"

namespace game::test {

// Stands in the JSON as its number, so Unlocked is written as 1.
enum class LevelState { Locked = 0, Unlocked = 1, Passed = 2 };

// Lives only inside LevelData, so it has no file name and no Default() of its own.
struct LevelRecord {
    int32_t levelID = -1;
    LevelState state = LevelState::Locked;
    int32_t retry = 0;
    std::vector<int32_t> boosters;
    // The order here is the order of the keys in the file.
    static constexpr auto Fields() {
        return std::tuple{Field{"levelID", &LevelRecord::levelID}, Field{"state", &LevelRecord::state},
                          Field{"retry", &LevelRecord::retry}, Field{"boosters", &LevelRecord::boosters}};
    }
    friend bool operator==(const LevelRecord&, const LevelRecord&) = default;
};

struct LevelData : IHObject {
    static constexpr std::string_view kClassName = "LevelData";
    std::vector<LevelRecord> levels;
    int32_t chapter = 1;
    // Leaves chapter at its constructed 1.
    void Default() override { levels = {LevelRecord{1, LevelState::Unlocked, 0, {}}}; }
    static constexpr auto Fields() {
        return std::tuple{Field{"levels", &LevelData::levels}, Field{"chapter", &LevelData::chapter}};
    }
};

struct AdsProperties : IHObject {
    static constexpr std::string_view kClassName = "AdsProperties";
    bool isRemoveAds = false;
    int32_t interCount = 0;
    float lastRevenue = 0;
    void Default() override { interCount = 3; }
    static constexpr auto Fields() {
        return std::tuple{Field{"isRemoveAds", &AdsProperties::isRemoveAds},
                          Field{"interCount", &AdsProperties::interCount},
                          Field{"lastRevenue", &AdsProperties::lastRevenue}};
    }
};

struct PersonalData : IHObject {
    static constexpr std::string_view kClassName = "PersonalData";
    std::string name = "constructed";
    int32_t session = 0;
    std::map<std::string, int32_t> wallet;
    std::string lastDate;
    void Default() override {
        name = "default";
        wallet = {{"Gold", 100}};
    }
    static constexpr auto Fields() {
        return std::tuple{Field{"name", &PersonalData::name}, Field{"session", &PersonalData::session},
                          Field{"wallet", &PersonalData::wallet}, Field{"lastDate", &PersonalData::lastDate}};
    }
};

/// A LevelData of `count` level records, as a player well into the game has.
inline LevelData ManyLevels(int count) {
    LevelData data;
    // Construction does not call Default(), so the list holds exactly count levels. For i = 5 the
    // level gets ID 6, Passed (5 % 3 is 2), retry 1 and boosters {1, 1}.
    for (int i = 0; i < count; ++i)
        data.levels.push_back(LevelRecord{i + 1, i % 3 == 0 ? LevelState::Unlocked : LevelState::Passed, i % 4, {i % 2, 1}});
    return data;
}

}  // namespace game::test
