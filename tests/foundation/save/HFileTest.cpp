/*
 * Checks how HFile keeps a record on disk: SaveLocal turns it into compact JSON,
 * SaveScramble::Wrap ties that text to the device identifier, and the result replaces the class's
 * .data file as a whole. LoadDataLocal goes the same way back and falls to the record's Default()
 * when it gets no usable record. The tests work on static state in HJobs and HFile (data folder,
 * identifier, formed paths), so HJobs::Init has to run on a fresh World before a path is asked
 * for. AtomicFileFaults simulates disk trouble, WriteRaw plants chosen bytes, and LogCapture shows
 * what was reported.
 */
#include "foundation/save/HFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/testing/World.h"
#include "foundation/host/HJobs.h"
#include "foundation/save/SaveScramble.h"
#include "foundation/text/Base64.h"
#include "tests/foundation/save/StandInRecords.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;
using engine::testing::World;

class HFileTest : public ::testing::Test {
protected:
    void SetUp() override { HJobs::Init(); }
    // The write fault is static, so it is cleared here too; a test that ends early would otherwise
    // leave it armed for the next one.
    void TearDown() override { engine::AtomicFileFaults::SetFailAfterBytes(std::nullopt); }
    fs::path PathOf(std::string_view className) { return HFile::GetPath(className); }
    /// The files that were set aside in place of the class's file.
    std::vector<fs::path> AsideOf(std::string_view className) {
        // Matches by prefix, because whatever follows ".damaged-" in the name is left open. For
        // AdsProperties the prefix is "QWRzUHJvcGVydGllcw==.data.damaged-", which the live file
        // itself does not match.
        std::vector<fs::path> aside;
        const std::string prefix = PathOf(className).filename().string() + ".damaged-";
        for (const auto& entry : fs::directory_iterator(world.dataFolder()))
            if (entry.path().filename().string().starts_with(prefix)) aside.push_back(entry.path());
        return aside;
    }
    // Puts arbitrary bytes where the class's save belongs, bypassing HFile. It returns void
    // because gtest's ASSERT macros need that; a failure leaves only this helper, not the calling
    // test.
    void WriteRaw(std::string_view className, const std::string& bytes) {
        ASSERT_TRUE(engine::WriteFileAtomic(PathOf(className), bytes));
    }
    // A member, so it is built before SetUp calls HJobs::Init, and the paths formed afterwards lie
    // in this world's data folder.
    World world;
};

// The names are fixed by files already on disk. "LevelData" has 9 bytes and encodes to 12
// characters without padding, while the 13 bytes of "AdsProperties" need 20 characters ending in
// "==", which must stay in the file name.
TEST_F(HFileTest, FileNamesAreTheBase64OfTheClassNamesWithTheirPadding) {
    const std::string folder = world.dataFolder().string();
    EXPECT_EQ(HFile::GetPath("LevelData"), folder + "/TGV2ZWxEYXRh.data");
    EXPECT_EQ(HFile::GetPath("AdsProperties"), folder + "/QWRzUHJvcGVydGllcw==.data");
    EXPECT_EQ(HFile::GetPath("PersonalData"), folder + "/UGVyc29uYWxEYXRh.data");

    HFile::SaveLocal(AdsProperties{});
    EXPECT_TRUE(fs::exists(world.dataFolder() / "QWRzUHJvcGVydGllcw==.data"));
}

TEST_F(HFileTest, PathIsFormedOnceAndReused) {
    const std::string first = HFile::GetPath("LevelData");
    // Changing the folder after the first call shows that the path is kept per class name:
    // LevelData was already asked for and keeps its old path, AdsProperties was not and takes the
    // new folder.
    HJobs::persistentDataPath = "/elsewhere";
    EXPECT_EQ(HFile::GetPath("LevelData"), first);
    EXPECT_EQ(HFile::GetPath("AdsProperties"), "/elsewhere/QWRzUHJvcGVydGllcw==.data");
}

TEST_F(HFileTest, MissingFileGivesDefaultsAndCreatesNoFile) {
    const LevelData levels = HFile::LoadDataLocal<LevelData>();
    // The values expected here come from Default(), not from construction: a constructed LevelData
    // has no levels, and a constructed AdsProperties has an interCount of 0.
    ASSERT_EQ(levels.levels.size(), 1u);
    EXPECT_EQ(levels.levels[0].state, LevelState::Unlocked);
    EXPECT_EQ(HFile::LoadDataLocal<AdsProperties>().interCount, 3);
    EXPECT_EQ(HFile::LoadDataLocal<PersonalData>().name, "default");
    EXPECT_FALSE(fs::exists(PathOf("LevelData")));
    EXPECT_FALSE(fs::exists(PathOf("AdsProperties")));
    EXPECT_FALSE(fs::exists(PathOf("PersonalData")));
}

TEST_F(HFileTest, RecordsRoundTripFieldForField) {
    LevelData levels = ManyLevels(12);
    levels.chapter = 2;
    HFile::SaveLocal(levels);
    const LevelData levelsBack = HFile::LoadDataLocal<LevelData>();
    EXPECT_EQ(levelsBack.levels, levels.levels);
    EXPECT_EQ(levelsBack.chapter, 2);

    AdsProperties ads;
    ads.isRemoveAds = true;
    ads.interCount = -7;
    // 0.1f has no exact binary form, so the exact comparison below holds only if the JSON number
    // carries enough digits to give back the same float.
    ads.lastRevenue = 0.1f;
    HFile::SaveLocal(ads);
    const AdsProperties adsBack = HFile::LoadDataLocal<AdsProperties>();
    EXPECT_TRUE(adsBack.isRemoveAds);
    EXPECT_EQ(adsBack.interCount, -7);
    EXPECT_EQ(adsBack.lastRevenue, 0.1f);

    // Texts that the scramble works on: the identifier itself, the scramble's own characters,
    // quotes and non-ASCII letters.
    PersonalData person;
    person.name = HJobs::deviceUniqueIdentifier;
    person.session = 41;
    person.wallet = {{"Gold", 250}, {"Star", 3}};
    person.lastDate = "05/03/2024 14:07:09 y#~! \"Zoë\" " + HJobs::deviceUniqueIdentifier;
    HFile::SaveLocal(person);
    const PersonalData personBack = HFile::LoadDataLocal<PersonalData>();
    EXPECT_EQ(personBack.name, person.name);
    EXPECT_EQ(personBack.session, 41);
    EXPECT_EQ(personBack.wallet, person.wallet);
    EXPECT_EQ(personBack.lastDate, person.lastDate);
}

// The record's kClassName decides the file, so saving AdsProperties must leave LevelData without
// one.
TEST_F(HFileTest, TheTypeArgumentSelectsTheFile) {
    AdsProperties ads;
    ads.interCount = 9;
    HFile::SaveLocal<AdsProperties>(ads);
    EXPECT_FALSE(fs::exists(PathOf("LevelData")));
    EXPECT_EQ(HFile::LoadDataLocal<AdsProperties>().interCount, 9);
}

TEST_F(HFileTest, JsonIsCompactInDeclarationOrderAndMissingFieldsKeepConstructorValues) {
    AdsProperties ads;
    ads.interCount = 5;
    HFile::SaveLocal(ads);
    const auto text = engine::ReadFileBytes(PathOf("AdsProperties"));
    ASSERT_TRUE(text);
    // The keys stand in the order of Fields(), without spaces, and Unwrap has already taken off
    // the identifier that Wrap adds after the JSON.
    EXPECT_EQ(SaveScramble::Unwrap(*text, HJobs::deviceUniqueIdentifier),
              R"({"isRemoveAds":false,"interCount":5,"lastRevenue":0.0})");

    // A file holding one of four fields is still a usable file. Fields it lacks keep what the
    // constructor gave them; had Default() run first, the name would be "default" and the wallet
    // would hold 100 Gold.
    WriteRaw("PersonalData", SaveScramble::Wrap(R"({"session":4})", HJobs::deviceUniqueIdentifier));
    const PersonalData person = HFile::LoadDataLocal<PersonalData>();
    EXPECT_EQ(person.session, 4);
    EXPECT_EQ(person.name, "constructed");  // constructor value, Default is not called
    EXPECT_TRUE(person.wallet.empty());
}

// Files already written depend on the carrier "y", the pair "#~" and the marker "!".
TEST_F(HFileTest, FileIsTheBase64OfTheJsonLayerWithCarriersReplacedByTheIdentifier) {
    const std::string json = R"({"isRemoveAds":false,"interCount":5,"lastRevenue":0.0})";
    // The second identifier contains "#~" itself, so the pair replacement also takes place inside
    // every inserted identifier, turning "dev#~ice" into "dev!ice".
    const std::vector<std::string> ids{HJobs::deviceUniqueIdentifier, "dev#~ice0123456789abcdef01234567"};
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        HJobs::deviceUniqueIdentifier = id;
        AdsProperties ads;
        ads.interCount = 5;
        HFile::SaveLocal(ads);
        const std::string file = *engine::ReadFileBytes(PathOf("AdsProperties"));
        // The outermost layer must be plain Base64 text: neither the carrier's replacement nor the
        // "!" marker may show in the file.
        EXPECT_EQ(file.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
                  std::string::npos);

        const std::string jsonLayer = Base64Encode(json + id);
        // Without a "y" in this layer the identifier would not be inserted at all, and the
        // comparison below would prove nothing about the carriers.
        ASSERT_NE(jsonLayer.find('y'), std::string::npos);
        std::string carried;
        for (char c : jsonLayer) carried += c == 'y' ? id : std::string(1, c);
        // Rebuilds the layer independently of SaveScramble. The scan goes left to right and skips
        // both characters of a matched pair. Base64 has neither "#" nor "~", so a pair can come
        // only from an inserted identifier.
        std::string expected;
        for (size_t at = 0; at < carried.size(); ++at) {
            if (carried.compare(at, 2, "#~") == 0) {
                expected += '!';
                ++at;
            } else {
                expected += carried[at];
            }
        }
        EXPECT_EQ(Base64Decode(file), expected);
        EXPECT_EQ(HFile::LoadDataLocal<AdsProperties>().interCount, 5);
    }
}

// Gives balanced brackets, for example "[[]]" for a depth of 2. A reader that recursed once per
// level could run out of stack on the 50000 levels used below.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST_F(HFileTest, UnusableFilesReadAsDefaultsWithoutThrowingAndAreSetAsideWithAWarning) {
    AdsProperties saved;
    saved.interCount = 77;
    HFile::SaveLocal(saved);
    const std::string good = *engine::ReadFileBytes(PathOf("AdsProperties"));

    // The fixed seed makes the same garbage on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::string random(good.size(), ' ');
    for (char& c : random) c = static_cast<char>(rng() % 256);
    // Every character is replaced, the padding included, by one of the Base64 alphabet, and the
    // length stays a multiple of 4. The text therefore decodes, and the refusal has to come from a
    // layer further in.
    std::string randomBase64 = good;
    for (char& c : randomBase64) c = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"[rng() % 64];

    struct Case {
        const char* what;
        std::string bytes;
    };
    // The cases fail at different depths: some are no Base64, some decode but do not fit this
    // device's identifier, some unwrap to text that is not JSON of the right shape, and the last
    // ones are JSON whose values do not fit. "Truncated by a block" keeps a valid Base64 length
    // and loses only the end of the content.
    const std::vector<Case> cases = {
        {"another device", SaveScramble::Wrap(R"({"interCount":77})", "0123456789abcdef0123456789abcdef")},
        {"random bytes", random},
        {"random Base64 text", randomBase64},
        {"truncated by one", good.substr(0, good.size() - 1)},
        {"truncated by a block", good.substr(0, good.size() - 4)},
        {"truncated to half", good.substr(0, good.size() / 2)},
        {"empty", ""},
        {"empty JSON", SaveScramble::Wrap("", HJobs::deviceUniqueIdentifier)},
        {"JSON null", SaveScramble::Wrap("null", HJobs::deviceUniqueIdentifier)},
        {"JSON of another shape", SaveScramble::Wrap("[1,2]", HJobs::deviceUniqueIdentifier)},
        {"field of the wrong type", SaveScramble::Wrap(R"({"interCount":"many"})", HJobs::deviceUniqueIdentifier)},
        {"plain JSON", R"({"interCount":77})"},
        // Numbers no field can hold: casting them would be undefined.
        {"a count beyond 32 bits", SaveScramble::Wrap(R"({"interCount":2147483648})", HJobs::deviceUniqueIdentifier)},
        {"a count below 32 bits", SaveScramble::Wrap(R"({"interCount":-2147483649})", HJobs::deviceUniqueIdentifier)},
        {"a count of 1e20", SaveScramble::Wrap(R"({"interCount":1e20})", HJobs::deviceUniqueIdentifier)},
        {"a fractional count", SaveScramble::Wrap(R"({"interCount":2.5})", HJobs::deviceUniqueIdentifier)},
        {"a float beyond float", SaveScramble::Wrap(R"({"lastRevenue":1e300})", HJobs::deviceUniqueIdentifier)},
        {"a number no double holds", SaveScramble::Wrap(R"({"interCount":1e999})", HJobs::deviceUniqueIdentifier)},
        {"deep nesting", SaveScramble::Wrap(R"({"interCount":)" + Nested(50000) + "}", HJobs::deviceUniqueIdentifier)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteRaw("AdsProperties", c.bytes);
        // Opened after WriteRaw, so the single line expected below belongs to the load.
        engine::LogCapture log;
        AdsProperties read;
        EXPECT_NO_THROW(read = HFile::LoadDataLocal<AdsProperties>());
        // Only Default() gives 3. A half-read record would show the constructor's 0, and an
        // accepted one 77.
        EXPECT_EQ(read.interCount, 3);

        // Kept for whoever wants it back, out of the way of the next save.
        const std::vector<fs::path> aside = AsideOf("AdsProperties");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(engine::ReadFileBytes(aside[0]), c.bytes);
        EXPECT_FALSE(fs::exists(PathOf("AdsProperties")));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
        EXPECT_NE(log.Lines()[0].text.find(aside[0].filename().string()), std::string::npos) << log.Lines()[0].text;
        // The next case expects exactly one file set aside, so this one has to go.
        fs::remove(aside[0]);
    }
}

// One number out of range deep in a list refuses the whole record, not just the level that holds
// it. 4294967297 is 2^32 + 1, so cutting it to 32 bits would give 1, a valid state.
TEST_F(HFileTest, RecordsOutOfRangeInNestedListsAreRefusedToo) {
    const char* cases[] = {
        R"({"levels":[{"levelID":1,"state":4294967297,"retry":0,"boosters":[]}],"chapter":1})",
        R"({"levels":[{"levelID":1,"state":1,"retry":0,"boosters":[1,1e10]}],"chapter":1})",
        R"({"levels":[{"levelID":-1e300,"state":1,"retry":0,"boosters":[]}],"chapter":1})",
    };
    for (const char* json : cases) {
        SCOPED_TRACE(json);
        WriteRaw("LevelData", SaveScramble::Wrap(json, HJobs::deviceUniqueIdentifier));
        const LevelData read = HFile::LoadDataLocal<LevelData>();
        ASSERT_EQ(read.levels.size(), 1u);
        EXPECT_EQ(read.levels[0], (LevelRecord{1, LevelState::Unlocked, 0, {}}));
        // This check decides the first case. If its state were cut to 1, the level read would
        // equal the one from Default(), and the comparison above would pass all the same.
        EXPECT_EQ(AsideOf("LevelData").size(), 1u);
        for (const auto& path : AsideOf("LevelData")) fs::remove(path);
    }
}

// Setting aside frees the class's own path, so the following save creates a new file there while
// the foreign bytes stay as they were, still readable on the device they belong to.
TEST_F(HFileTest, AFileOfAnotherDeviceIsSetAsideAndTheNextSaveDoesNotTouchIt) {
    const std::string foreign = SaveScramble::Wrap(R"({"interCount":77})", "0123456789abcdef0123456789abcdef");
    WriteRaw("AdsProperties", foreign);
    EXPECT_EQ(HFile::LoadDataLocal<AdsProperties>().interCount, 3);
    AdsProperties fresh;
    fresh.interCount = 4;
    HFile::SaveLocal(fresh);
    EXPECT_EQ(HFile::LoadDataLocal<AdsProperties>().interCount, 4);
    const std::vector<fs::path> aside = AsideOf("AdsProperties");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(engine::ReadFileBytes(aside[0]), foreign);
}

// A read error differs from a damaged file: the contents may be fine. The load gives defaults and
// logs an error, but the file stays in place, and HFile refuses to save that class for the rest of
// the run. Otherwise the defaults would soon replace a good record.
TEST_F(HFileTest, AFileThatCannotBeReadNowIsNeitherTakenForNoSaveNorOverwritten) {
    AdsProperties saved;
    saved.interCount = 12;
    HFile::SaveLocal(saved);
    const std::string before = *engine::ReadFileBytes(PathOf("AdsProperties"));

    engine::AtomicFileFaults::FailReadsOf(PathOf("AdsProperties"), EIO);
    engine::LogCapture log;
    EXPECT_EQ(HFile::LoadDataLocal<AdsProperties>().interCount, 3);
    ASSERT_EQ(log.CountLevel(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(PathOf("AdsProperties").string()));
    EXPECT_TRUE(AsideOf("AdsProperties").empty());

    AdsProperties other;
    other.interCount = 99;
    HFile::SaveLocal(other);
    HFile::SaveLocal(other);
    std::ifstream file(PathOf("AdsProperties"), std::ios::binary);  // past the simulated fault
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), before);
    // Still the one line from the load: the two refused saves add nothing to the log.
    EXPECT_EQ(log.Lines().size(), 1u);

    // Other records are saved as usual, and the next run reads the file again.
    HFile::SaveLocal(ManyLevels(2));
    EXPECT_EQ(HFile::LoadDataLocal<LevelData>().levels.size(), 2u);
    // The refusal lasts until a restart. HJobs::Init has to follow it, as at the start of a real
    // run, before paths can be formed again.
    world.Restart();
    HJobs::Init();
    EXPECT_EQ(HFile::LoadDataLocal<AdsProperties>().interCount, 12);
}

// JSON has no form for NaN or infinity, and nlohmann's dump writes null in their place. The save
// is therefore given up before the file is touched, with one error that names the class.
TEST_F(HFileTest, ARecordHoldingANonFiniteFloatIsNotSavedAndThePreviousFileStays) {
    AdsProperties saved;
    saved.interCount = 12;
    HFile::SaveLocal(saved);
    const std::string before = *engine::ReadFileBytes(PathOf("AdsProperties"));
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(bad);
        AdsProperties record;
        record.interCount = 50;
        record.lastRevenue = bad;
        engine::LogCapture log;
        HFile::SaveLocal(record);
        EXPECT_EQ(engine::ReadFileBytes(PathOf("AdsProperties")), before);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
        EXPECT_NE(log.Lines()[0].text.find("AdsProperties"), std::string::npos);
        EXPECT_EQ(HFile::LoadDataLocal<AdsProperties>().interCount, 12);
    }
}

TEST_F(HFileTest, InterruptedSaveAtAnyByteLeavesTheLastGoodRecordReadable) {
    LevelData good = ManyLevels(20);
    HFile::SaveLocal(good);
    const std::string goodBytes = *engine::ReadFileBytes(PathOf("LevelData"));

    LevelData next = ManyLevels(30);
    // Works out the length of the file the save will write, from the same JSON and wrapping. Each
    // cut below is smaller than this, so each save really is interrupted, from before the first
    // byte to just short of the last.
    const size_t size = SaveScramble::Wrap(nlohmann::ordered_json(next).dump(), HJobs::deviceUniqueIdentifier).size();
    for (size_t cut : {size_t{0}, size_t{1}, size_t{3}, size / 3, size / 2, size - 4, size - 1}) {
        SCOPED_TRACE("interrupted after " + std::to_string(cut) + " bytes");
        engine::LogCapture capture;
        engine::AtomicFileFaults::SetFailAfterBytes(cut);
        EXPECT_NO_THROW(HFile::SaveLocal(next));
        // Lifted before the checks, so the reads and the final complete save run without the
        // fault.
        engine::AtomicFileFaults::SetFailAfterBytes(std::nullopt);
        EXPECT_EQ(capture.CountLevel(engine::LogLevel::Error), 1u);
        EXPECT_TRUE(capture.Contains("saving LevelData failed"));
        // Identical bytes, not merely a readable record: the new content may take the file's place
        // only once it is written in full.
        EXPECT_EQ(engine::ReadFileBytes(PathOf("LevelData")), goodBytes);
        EXPECT_EQ(HFile::LoadDataLocal<LevelData>().levels, good.levels);
    }
    HFile::SaveLocal(next);
    EXPECT_EQ(HFile::LoadDataLocal<LevelData>().levels, next.levels);
}

TEST_F(HFileTest, UnwritableFolderIsLoggedAndDoesNotReachTheCaller) {
    engine::LogCapture capture;
    HJobs::persistentDataPath = (world.dataFolder() / "missing" / "folder").string();
    // Paths already formed would still point to the old folder, so they are dropped for the new
    // one to take effect.
    HFile::dictPath.clear();
    EXPECT_NO_THROW(HFile::SaveLocal(AdsProperties{}));
    EXPECT_EQ(capture.CountLevel(engine::LogLevel::Error), 1u);
    EXPECT_EQ(HFile::LoadDataLocal<AdsProperties>().interCount, 3);
}

// The identifier is part of what is written, so without one neither direction may go ahead.
// Refusing must leave no trace: the file is not overwritten by the save, nor set aside by the
// load.
TEST_F(HFileTest, EmptyDeviceIdentifierIsRefusedAndTheFileLeftAlone) {
    AdsProperties saved;
    saved.interCount = 12;
    HFile::SaveLocal(saved);
    const std::string before = *engine::ReadFileBytes(PathOf("AdsProperties"));

    const std::string id = HJobs::deviceUniqueIdentifier;
    HJobs::deviceUniqueIdentifier.clear();
    engine::LogCapture capture;
    AdsProperties other;
    other.interCount = 99;
    HFile::SaveLocal(other);
    EXPECT_EQ(engine::ReadFileBytes(PathOf("AdsProperties")), before);
    EXPECT_EQ(HFile::LoadDataLocal<AdsProperties>().interCount, 3);
    // One message from the save and one from the load.
    EXPECT_EQ(capture.CountContaining("the device identifier is empty"), 2u);

    HJobs::deviceUniqueIdentifier = id;
    // Reads the first record again, so the refused load has not blocked the class for the rest of
    // the run, unlike a read error.
    EXPECT_EQ(HFile::LoadDataLocal<AdsProperties>().interCount, 12);
}

// Uses TEST and a suite of its own, because the fixture's SetUp would already have run
// HJobs::Init, and gtest does not allow TEST and TEST_F in one suite.
TEST(HFileBeforeInit, UsingItBeforeTheBootstrapIsACallerError) {
    World world;
    EXPECT_THROW((void)HFile::GetPath("LevelData"), std::logic_error);
}

}  // namespace
}  // namespace game::test
