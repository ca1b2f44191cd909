/*
 * Checks the process-wide Prefs calls: typed values, deletion, saving, and what happens with no
 * store open. Changes are visible to reads at once but reach the disk only through Save() or
 * Close(true); Close(false) and a reset of the statics drop them. Only one store can be open at a
 * time, so the fixture opens one for each test and closes it afterwards, and the tests without the
 * fixture close their own.
 */
#include "engine/storage/Prefs.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/storage/PrefsStore.h"
#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

using Value = PrefsStore::Value;

struct Entry {
    std::string key;
    Value value;
};

// A variant holds one alternative at a time, so at most one of these branches runs and the value's
// type picks the setter.
void Set(const Entry& entry) {
    if (const auto* i = std::get_if<int32_t>(&entry.value)) Prefs::SetInt(entry.key, *i);
    if (const auto* f = std::get_if<float>(&entry.value)) Prefs::SetFloat(entry.key, *f);
    if (const auto* s = std::get_if<std::string>(&entry.value)) Prefs::SetString(entry.key, *s);
}

void ExpectStored(const Entry& entry) {
    SCOPED_TRACE(entry.key);
    // On failure this leaves only the helper; the calling test goes on with its next entry.
    ASSERT_TRUE(Prefs::HasKey(entry.key));
    if (const auto* i = std::get_if<int32_t>(&entry.value)) {
        // Flipping the lowest bit gives a default that always differs from the expected value, as
        // 0 gives 1 and -7 gives -8. A read that falls back to it cannot pass, and unlike adding 1
        // it cannot overflow at the largest int.
        EXPECT_EQ(Prefs::GetInt(entry.key, *i ^ 1), *i);
    }
    if (const auto* f = std::get_if<float>(&entry.value)) {
        const float read = Prefs::GetFloat(entry.key, 12345.f);
        // NaN is not equal to itself and its exact bits are not required, so it is tested by kind.
        // Other floats are compared bit for bit.
        if (std::isnan(*f)) {
            EXPECT_TRUE(std::isnan(read)) << read;
        } else {
            EXPECT_EQ(std::memcmp(&read, f, sizeof read), 0) << read << " != " << *f;
        }
    }
    if (const auto* s = std::get_if<std::string>(&entry.value)) {
        EXPECT_EQ(Prefs::GetString(entry.key, "default"), *s);
    }
}

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Prefs::Open(dir.Path())); }
    // Without this the next SetUp would fail, since opening while a store is open throws.
    void TearDown() override { Prefs::Close(false); }
    // The saving flag decides whether pending changes survive; the reopened store then reads from
    // disk what the old one had left there.
    void Reopen(bool save) {
        Prefs::Close(save);
        ASSERT_TRUE(Prefs::Open(dir.Path()));
    }
    testing::TempDir dir;
};

TEST_F(PrefsTest, TypedValuesRoundTripAcrossSaveAndReopen) {
    // The values are those a database might change on the way: 3.0 could return as an integer,
    // "42" as a number, and SQLite stores a NaN bound as a double as NULL. The string with a NUL
    // must keep all 3 bytes.
    const std::vector<Entry> entries = {
        {"int zero", int32_t{0}},
        {"int negative", int32_t{-7}},
        {"int min", std::numeric_limits<int32_t>::min()},
        {"int max", std::numeric_limits<int32_t>::max()},
        {"float", 1.5f},
        {"float whole", 3.0f},
        {"float negative", -0.1f},
        {"float max", std::numeric_limits<float>::max()},
        {"float denormal", std::numeric_limits<float>::denorm_min()},
        {"float -inf", -std::numeric_limits<float>::infinity()},
        {"float nan", std::numeric_limits<float>::quiet_NaN()},
        {"string empty", std::string()},
        {"string digits", std::string("42")},
        {"string utf8", std::string("h\xc3\xa9llo \xe2\x9c\x93")},
        {"string with nul", std::string("a\0b", 3)},
        {"string long", std::string(100000, 'x')},
    };
    for (const auto& entry : entries) Set(entry);
    for (const auto& entry : entries) ExpectStored(entry);  // visible before Save
    Reopen(true);
    for (const auto& entry : entries) ExpectStored(entry);
}

TEST_F(PrefsTest, UnsavedChangesVanishOnCloseWithoutSave) {
    Prefs::SetInt("kept", 1);
    Prefs::SetString("deleted later", "still here");
    ASSERT_TRUE(Prefs::Save());

    Prefs::SetInt("kept", 2);
    Prefs::SetInt("new", 3);
    // A deletion is a pending change like the others, so dropping it brings the key back.
    Prefs::DeleteKey("deleted later");
    EXPECT_EQ(Prefs::GetInt("kept"), 2);
    Reopen(false);

    EXPECT_EQ(Prefs::GetInt("kept"), 1);
    EXPECT_FALSE(Prefs::HasKey("new"));
    EXPECT_EQ(Prefs::GetString("deleted later"), "still here");
}

TEST_F(PrefsTest, StaticsResetClosesWithoutSaving) {
    Prefs::SetInt("saved", 1);
    ASSERT_TRUE(Prefs::Save());
    Prefs::SetInt("saved", 2);
    Statics::ResetAll();

    // No store is open after the reset, so the read gives its default instead of the saved 1.
    EXPECT_EQ(Prefs::GetInt("saved", -1), -1);
    ASSERT_TRUE(Prefs::Open(dir.Path()));
    EXPECT_EQ(Prefs::GetInt("saved"), 1);
}

TEST_F(PrefsTest, ReadingAnotherTypeGivesTheDefault) {
    Prefs::SetInt("int", 5);
    Prefs::SetFloat("float", 2.5f);
    Prefs::SetString("string", "7");
    Prefs::SetInt("retyped", 1);
    Prefs::SetString("retyped", "now text");
    // The first pass reads the values just set and the second reads them from disk, since the loop
    // body ends by saving and reopening.
    for (bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "after reopen" : "before save");
        EXPECT_EQ(Prefs::GetFloat("int", -1.f), -1.f);
        EXPECT_EQ(Prefs::GetString("int", "def"), "def");
        EXPECT_EQ(Prefs::GetInt("float", -1), -1);
        EXPECT_EQ(Prefs::GetString("float", "def"), "def");
        EXPECT_EQ(Prefs::GetInt("string", -1), -1);
        EXPECT_EQ(Prefs::GetFloat("string", -1.f), -1.f);
        EXPECT_EQ(Prefs::GetInt("retyped", -1), -1);
        // Here a wrong type and an absent key both give nullopt, so a caller cannot tell them
        // apart.
        EXPECT_EQ(Prefs::TryGetInt("int"), 5);
        EXPECT_EQ(Prefs::TryGetInt("float"), std::nullopt);
        EXPECT_EQ(Prefs::TryGetInt("string"), std::nullopt);
        EXPECT_EQ(Prefs::TryGetInt("retyped"), std::nullopt);
        EXPECT_EQ(Prefs::TryGetInt("absent"), std::nullopt);
        EXPECT_EQ(Prefs::GetString("retyped"), "now text");
        EXPECT_EQ(Prefs::GetInt("int"), 5);
        Reopen(true);
    }
}

TEST_F(PrefsTest, SqlLookingKeysAndValuesRoundTrip) {
    // Each text serves as both key and value. Quotes would break SQL put together from strings,
    // "?1" and ":key" look like parameters, "%_" would match other keys in a LIKE, and the empty
    // text must work as a key too.
    const std::vector<std::string> texts = {
        "'; DROP TABLE prefs; --", "\"; DELETE FROM prefs; --", "x') OR ('1'='1", "?1", ":key", "%_", "",
    };
    Prefs::SetInt("sentinel", 99);
    for (const auto& text : texts) Prefs::SetString(text, text);
    Reopen(true);
    for (const auto& text : texts) EXPECT_EQ(Prefs::GetString(text, "<absent>"), text);
    EXPECT_EQ(Prefs::GetInt("sentinel"), 99);
    // Deleting by such a key must remove that one row only, which the next key and the sentinel
    // confirm.
    Prefs::DeleteKey(texts[0]);
    Reopen(true);
    EXPECT_FALSE(Prefs::HasKey(texts[0]));
    EXPECT_EQ(Prefs::GetString(texts[1]), texts[1]);
    EXPECT_EQ(Prefs::GetInt("sentinel"), 99);
}

TEST_F(PrefsTest, DeleteKeyTakesEffectAtOnceAndSurvivesSave) {
    for (const char* key : {"a", "b", "c"}) Prefs::SetInt(key, 1);
    ASSERT_TRUE(Prefs::Save());
    Prefs::DeleteKey("a");
    // Deleting a key that does not exist is allowed and has no effect.
    Prefs::DeleteKey("never set");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetInt("a", -1), -1);
    Prefs::SetInt("b", 2);
    Prefs::DeleteKey("b");
    Prefs::SetInt("b", 3);  // the last change of a key is what gets saved
    Reopen(true);
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetInt("b"), 3);
    EXPECT_TRUE(Prefs::HasKey("c"));
}

TEST_F(PrefsTest, DeleteAllSurvivesSaveAndKeepsLaterSets) {
    Prefs::SetInt("old", 1);
    Prefs::SetString("older", "x");
    ASSERT_TRUE(Prefs::Save());

    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("old"));
    Reopen(false);
    EXPECT_TRUE(Prefs::HasKey("old"));  // an unsaved DeleteAll is dropped like any change

    Prefs::DeleteAll();
    // Set after the pending DeleteAll, this must outlive it, so saving has to clear the old rows
    // before it writes the new ones.
    Prefs::SetInt("after", 4);
    Reopen(true);
    EXPECT_FALSE(Prefs::HasKey("old"));
    EXPECT_FALSE(Prefs::HasKey("older"));
    EXPECT_EQ(Prefs::GetInt("after"), 4);
}

TEST(PrefsWithoutStore, ReadsGiveDefaultsAndWritesThrow) {
    // The store is shared by the whole process, so this makes sure that none is open, whatever ran
    // before.
    Prefs::Close(false);
    EXPECT_EQ(Prefs::GetInt("k", 5), 5);
    EXPECT_EQ(Prefs::GetFloat("k", 0.5f), 0.5f);
    EXPECT_EQ(Prefs::GetString("k", "def"), "def");
    EXPECT_FALSE(Prefs::HasKey("k"));
    // Save() is on the list too: with no store it throws rather than returning false, so a
    // forgotten Open() cannot pass as a failed write.
    const std::vector<std::function<void()>> writes = {
        [] { Prefs::SetInt("k", 1); },      [] { Prefs::SetFloat("k", 1); }, [] { Prefs::SetString("k", "v"); },
        [] { Prefs::DeleteKey("k"); },      [] { Prefs::DeleteAll(); },      [] { (void)Prefs::Save(); },
    };
    for (const auto& write : writes) EXPECT_THROW(write(), std::logic_error);
    Prefs::Close(true);  // closing with nothing open is harmless
}

TEST(PrefsWithoutStore, OpeningAnUnusableFolderFailsWithOneError) {
    testing::TempDir dir;
    LogCapture log;
    EXPECT_FALSE(Prefs::Open(dir.Path() / "missing"));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1u);
    // A failed opening leaves no store behind, so writes still throw as if Open() had not been
    // called.
    EXPECT_THROW(Prefs::SetInt("k", 1), std::logic_error);
}

TEST(PrefsWithoutStore, AStoreInMemoryWorksForTheRunAndLeavesNoFile) {
    testing::TempDir dir;
    Prefs::OpenInMemory();
    Prefs::SetString("k", "v");
    // Saving succeeds though there is no file, so callers need no special case for a store in
    // memory.
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(Prefs::GetString("k"), "v");
    EXPECT_THROW(Prefs::OpenInMemory(), std::logic_error);
    // Even a saving close ends an in-memory store's data, so neither the closed state nor a store
    // opened from the folder has the key.
    Prefs::Close(true);
    EXPECT_FALSE(Prefs::HasKey("k"));
    ASSERT_TRUE(Prefs::Open(dir.Path()));
    EXPECT_FALSE(Prefs::HasKey("k"));
    Prefs::Close(false);
}

TEST(PrefsWithoutStore, OpeningTwiceIsAnError) {
    testing::TempDir dir;
    ASSERT_TRUE(Prefs::Open(dir.Path()));
    // The throw leaves the first store open, which is why the test still closes it.
    EXPECT_THROW((void)Prefs::Open(dir.Path()), std::logic_error);
    Prefs::Close(false);
}

}  // namespace
}  // namespace engine
