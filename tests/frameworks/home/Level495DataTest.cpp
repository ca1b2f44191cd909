/*
 * Checks how the home room's record of added animals is loaded, changed and repaired. Load reads
 * one preference entry and writes a fresh record when that entry is unusable, while Set writes the
 * whole record back. The tests compare the stored text itself as well as the values read.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"
#include "frameworks/home/Level495Data.h"

namespace game {
namespace {

using Name = Level495ItemAddMoreName;

// Compared character by character, so the order of the names and the lack of spaces matter too.
constexpr const char* kFresh = R"({"dicrItemAddMore":{"Horse":0,"Wumba":0,"Cat":0,"Pig":0,"Duck":0,"Snake":0}})";

TEST(Level495Data, TheFirstLoadWritesEveryAnimalAtZeroInOrder) {
    engine::testing::World world;
    const Level495Data record = Level495Data::Load();
    EXPECT_EQ(engine::Prefs::GetString("495Data"), kFresh);
    for (Name name : {Name::Horse, Name::Wumba, Name::Cat, Name::Pig, Name::Duck, Name::Snake})
        EXPECT_EQ(record.Get(name), 0);
    world.Restart();  // written through to disk
    EXPECT_EQ(engine::Prefs::GetString("495Data"), kFresh);
}

TEST(Level495Data, SetRewritesTheWholeRecordAndItReadsBackInAnyOrder) {
    engine::testing::World world;
    Level495Data record = Level495Data::Load();
    record.Set(Name::Cat);
    EXPECT_EQ(engine::Prefs::GetString("495Data"),
              R"({"dicrItemAddMore":{"Horse":0,"Wumba":0,"Cat":1,"Pig":0,"Duck":0,"Snake":0}})");
    // Names in another order and four of them absent: still a valid record, so it is neither
    // filled up nor replaced.
    engine::Prefs::SetString("495Data", R"({"dicrItemAddMore":{"Snake":1,"Horse":0}})");
    const Level495Data stored = Level495Data::Load();
    EXPECT_EQ(stored.Get(Name::Snake), 1);
    EXPECT_EQ(stored.Get(Name::Horse), 0);
    EXPECT_EQ(stored.Get(Name::Cat), 0) << "a name the record lacks reads as not yet appeared";
    EXPECT_EQ(stored.dicrItemAddMore.size(), 2u) << "taken as stored";
}

TEST(Level495Data, AStoredRecordThatDoesNotReadIsReplacedByAFreshOneWithOneLogLine) {
    // Covers text that does not parse, a wrong root or container, an unknown name, and values that
    // are a string, a fraction or too large for a 32-bit integer.
    for (const char* stored : {"", "not json", "[1,2]", R"({"other":{}})", R"({"dicrItemAddMore":[]})",
                               R"({"dicrItemAddMore":{"Dragon":1}})", R"({"dicrItemAddMore":{"Cat":"1"}})",
                               R"({"dicrItemAddMore":{"Cat":1.5}})", R"({"dicrItemAddMore":{"Cat":99999999999}})"}) {
        engine::testing::World world;
        engine::Prefs::SetString("495Data", stored);
        // Capturing starts before the load so that its single log line is counted.
        engine::LogCapture log;
        const Level495Data record = Level495Data::Load();
        EXPECT_EQ(record.dicrItemAddMore.size(), 6u) << stored;
        EXPECT_EQ(engine::Prefs::GetString("495Data"), kFresh) << stored;
        EXPECT_EQ(log.CountContaining("495Data"), 1u) << stored;
    }
}

}  // namespace
}  // namespace game
