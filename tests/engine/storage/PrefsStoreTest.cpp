/*
 * Checks that opening a preferences store copes with a damaged, foreign, read-only or locked
 * database file. Most tests write chosen bytes to prefs.db, open the store and look at the folder
 * and the captured log. A bad file is renamed to a "prefs.db.damaged-" name with one warning and a
 * fresh store takes its place, while a locked file stays put and the opening fails with an error.
 * Stores are closed before their file is read or opened again, so that the bytes on disk are
 * complete.
 */
#include "engine/storage/PrefsStore.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <random>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Journals set aside share the prefix and are listed too. The order is whatever the directory
// gives, so callers must not rely on it.
std::vector<std::string> AsideNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("prefs.db.damaged-")) names.push_back(name);
    }
    return names;
}

// Checks that exactly one file was set aside in `folder`, holding `bytes`, and that one warning
// of `log` names it; returns its name, empty when there is not exactly one.
std::string SetAsideOnce(const fs::path& folder, const std::string& bytes, const LogCapture& log) {
    const auto aside = AsideNames(folder);
    EXPECT_EQ(aside.size(), 1u);
    // The check above does not stop the function, so this return keeps aside[0] from reading an
    // empty list. ASSERT macros cannot be used here because the function returns a value.
    if (aside.size() != 1) return {};
    EXPECT_EQ(ReadFileBytes(folder / aside[0]), bytes);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1u);
    EXPECT_EQ(log.CountContaining(aside[0]), 1u);
    return aside[0];
}

// The bytes of a real store of several pages.
std::string RealStoreBytes() {
    testing::TempDir dir;
    auto store = PrefsStore::Open(dir.Path());
    // The values alone come to 200 * 200 = 40000 bytes, which spreads the store over many pages
    // for the truncation cases.
    for (int i = 0; i < 200; ++i) store->SetString("key " + std::to_string(i), std::string(200, 'v'));
    EXPECT_TRUE(store->Save());
    // Closes the database before its file is read as plain bytes.
    store.reset();
    return ReadFileBytes(dir.Path() / "prefs.db").value();
}

// The bytes of a database made by `sql`, as another program might leave one.
std::string DatabaseBytes(const char* sql) {
    testing::TempDir dir;
    const fs::path path = dir.Path() / "other.db";
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // The message is read from db while it is still open, so the check has to come before the
    // close.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    return ReadFileBytes(path).value();
}

// Our table exactly as the store makes it, so that only the rows are wrong.
constexpr const char* kOurTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value ANY) STRICT, WITHOUT ROWID;";

// `bytes` with one byte changed.
std::string WithByte(std::string bytes, size_t at, unsigned char value) {
    // at() throws when the offset lies past the end, so a file that is too short cannot pass
    // unnoticed.
    bytes.at(at) = static_cast<char>(value);
    return bytes;
}

// A store whose rows are stored out of key order: each key is rewritten in place to sort after
// the next one, which reads back fine but breaks every later lookup and update.
std::string RowsOutOfOrderBytes() {
    testing::TempDir dir;
    auto store = PrefsStore::Open(dir.Path());
    for (const char* key : {"key-aaaa", "key-bbbb", "key-cccc"}) store->SetInt(key, 1);
    EXPECT_TRUE(store->Save());
    store.reset();
    std::string bytes = ReadFileBytes(dir.Path() / "prefs.db").value();
    const size_t at = bytes.find("key-aaaa");
    EXPECT_NE(at, std::string::npos);
    // Both keys have 8 characters, so every length and offset in the page stays right and only the
    // order breaks: zzzz now stands before bbbb and cccc.
    bytes.replace(at, 8, "key-zzzz");
    return bytes;
}

// The bytes come from a function so that they are built inside the loop, where a failure is
// reported under the case's name.
struct DamagedCase {
    const char* name;
    std::function<std::string()> bytes;
};

TEST(PrefsStoreDamage, DamagedFileIsSetAsideWithOneWarningAndStoreWorks) {
    const std::string real = RealStoreBytes();
    // The cuts to one page, to half and by one page only remove real data when the store is longer
    // than a few pages.
    ASSERT_GT(real.size(), 3 * 4096u);
    // A fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string noise(4096, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    const std::string ours = kOurTable;

    // The cases go from files that are no database, through cut ones, to sound databases whose
    // tables or rows are not ours, and last to small damage inside a real store. SQLite takes an
    // empty file for a new database, so the store has to refuse that one itself. The integer
    // 4294967296 is 2^32, which SQLite holds easily but an int32_t cannot.
    const std::vector<DamagedCase> cases = {
        {"random bytes", [&] { return noise; }},
        {"a text file", [] { return std::string("not a database\n"); }},
        {"an empty file", [] { return std::string(); }},
        {"truncated inside the header", [&] { return real.substr(0, 50); }},
        {"truncated after the header", [&] { return real.substr(0, 100); }},
        {"truncated to one page", [&] { return real.substr(0, 4096); }},
        {"truncated to half", [&] { return real.substr(0, real.size() / 2); }},
        {"missing its last page", [&] { return real.substr(0, real.size() - 4096); }},
        {"another program's table", [] { return DatabaseBytes("CREATE TABLE scores(name TEXT, points INT);"); }},
        {"a prefs table of another shape", [] { return DatabaseBytes("CREATE TABLE prefs(key TEXT, value TEXT);"); }},
        {"our table beside another", [&] { return DatabaseBytes((ours + "CREATE TABLE extra(x);").c_str()); }},
        {"a blob value", [&] { return DatabaseBytes((ours + "INSERT INTO prefs VALUES('k', x'00ff');").c_str()); }},
        {"an integer beyond 32 bits",
         [&] { return DatabaseBytes((ours + "INSERT INTO prefs VALUES('k', 4294967296);").c_str()); }},
        // A header byte whose damage SQLite reports as a plain error, not as corruption.
        {"a damaged schema format byte", [&] { return WithByte(real, 47, 0x05); }},
        {"a damaged schema format byte, high bit", [&] { return WithByte(real, 47, 0x84); }},
        {"rows out of key order", RowsOutOfOrderBytes},
    };
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        // A new folder for each case keeps the count of files set aside at one.
        testing::TempDir dir;
        const std::string bytes = damaged.bytes();
        ASSERT_TRUE(WriteFileAtomic(dir.Path() / "prefs.db", bytes));

        LogCapture log;
        auto store = PrefsStore::Open(dir.Path());
        ASSERT_NE(store, nullptr);
        ASSERT_FALSE(SetAsideOnce(dir.Path(), bytes, log).empty());
        // Together with the warning already counted, this rules out any further line, such as an
        // error from SQLite.
        EXPECT_EQ(log.Lines().size(), 1u);

        // Several of the damaged files do hold "k" or "key 0", so finding either would mean that
        // rows of a bad file had been taken over.
        EXPECT_FALSE(store->HasKey("k"));
        EXPECT_FALSE(store->HasKey("key 0"));
        store->SetString("after", "works");
        ASSERT_TRUE(store->Save());
        store.reset();
        // Drops the first warning, so the check at the end sees only what the second opening logs.
        log.Clear();
        store = PrefsStore::Open(dir.Path());
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->GetString("after"), "works");
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST(PrefsStoreDamage, AFileThatOpensReadOnlyIsSetAsideAndItsValuesCarriedOver) {
    testing::TempDir dir;
    {
        auto store = PrefsStore::Open(dir.Path());
        store->SetString("kept", "value");
        store->SetInt("number", 7);
        ASSERT_TRUE(store->Save());
    }
    // A write version above 2 makes SQLite open the file for reading only.
    const std::string readOnly = WithByte(ReadFileBytes(dir.Path() / "prefs.db").value(), 18, 0xff);
    ASSERT_TRUE(WriteFileAtomic(dir.Path() / "prefs.db", readOnly));

    LogCapture log;
    auto store = PrefsStore::Open(dir.Path());
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(SetAsideOnce(dir.Path(), readOnly, log).empty());
    EXPECT_EQ(store->GetString("kept"), "value");

    // A successful save and reopening show that the replacement is writable, not merely a readable
    // copy.
    store->SetInt("number", 8);
    ASSERT_TRUE(store->Save());
    store.reset();
    store = PrefsStore::Open(dir.Path());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetString("kept"), "value");
    EXPECT_EQ(store->GetInt("number"), 8);
}

TEST(PrefsStoreDamage, TakenAsideNameGetsACounter) {
    testing::TempDir dir;
    // Every name the next minute could give is taken already.
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    // The range from now - 1 to now + 60 takes 62 names, which leaves room for a slow test or a
    // clock tick before the store is opened.
    for (auto second = now - 1; second <= now + 60; ++second) {
        ASSERT_TRUE(WriteFileAtomic(dir.Path() / ("prefs.db.damaged-" + std::to_string(second)), ""));
    }
    ASSERT_TRUE(WriteFileAtomic(dir.Path() / "prefs.db", "garbage"));

    LogCapture log;
    ASSERT_NE(PrefsStore::Open(dir.Path()), nullptr);
    std::vector<std::string> moved;
    for (const auto& name : AsideNames(dir.Path())) {
        // The files that only occupy names are empty, so their contents tell the moved file from
        // them.
        if (ReadFileBytes(dir.Path() / name) == "garbage") moved.push_back(name);
    }
    ASSERT_EQ(moved.size(), 1u);
    const std::string seconds = moved[0].substr(std::string("prefs.db.damaged-").size());
    EXPECT_TRUE(seconds.ends_with(".1")) << moved[0];
    // The part before the counter must be digits alone: in "1234567890.1", 12 characters long, the
    // first other character is at index 10.
    EXPECT_EQ(seconds.find_first_not_of("0123456789"), seconds.size() - 2) << moved[0];
    // The 62 names taken beforehand plus the moved file make 63.
    EXPECT_EQ(AsideNames(dir.Path()).size(), 63u);
    EXPECT_EQ(log.CountContaining(moved[0]), 1u);
}

TEST(PrefsStoreDamage, JournalOfADamagedFileGoesAsideWithIt) {
    testing::TempDir dir;
    ASSERT_TRUE(WriteFileAtomic(dir.Path() / "prefs.db", ""));
    // SQLite looks for a journal under the database's name plus "-journal". Left in place, the old
    // one would sit beside the new store and could be taken for its own.
    ASSERT_TRUE(WriteFileAtomic(dir.Path() / "prefs.db-journal", "old journal"));
    LogCapture log;
    ASSERT_NE(PrefsStore::Open(dir.Path()), nullptr);
    const auto aside = AsideNames(dir.Path());
    ASSERT_EQ(aside.size(), 2u);
    // The listing has no fixed order, so the two files are told apart by their ending.
    const std::string& journal = aside[0].ends_with("-journal") ? aside[0] : aside[1];
    const std::string& file = aside[0].ends_with("-journal") ? aside[1] : aside[0];
    EXPECT_EQ(journal, file + "-journal");
    EXPECT_EQ(ReadFileBytes(dir.Path() / journal), "old journal");
    EXPECT_FALSE(fs::exists(dir.Path() / "prefs.db-journal"));
}

// A run stopped while it made a new store leaves no file that the next run would take for a
// damaged store: only the temporary file, which the next start removes.
TEST(PrefsStoreDamage, AStoreCutShortAsItIsMadeLeavesNoFileToSetAside) {
    testing::TempDir dir;
    {
        LogCapture log;
        // A new store goes through the atomic write, so this fault stops it after 100 bytes, with
        // only the temporary file on disk.
        AtomicFileFaults::SetFailAfterBytes(100);
        EXPECT_EQ(PrefsStore::Open(dir.Path()), nullptr);
        AtomicFileFaults::SetFailAfterBytes(std::nullopt);
        EXPECT_EQ(log.CountLevel(LogLevel::Error), 1u);
    }
    EXPECT_FALSE(fs::exists(dir.Path() / "prefs.db"));
    // The one file removed is the temporary one, which the failed opening had to leave behind.
    EXPECT_EQ(RemoveInterruptedWrites(dir.Path()), 1u);

    LogCapture log;
    auto store = PrefsStore::Open(dir.Path());
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(AsideNames(dir.Path()).empty());
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0u);
    store->SetInt("k", 2);
    ASSERT_TRUE(store->Save());
    store.reset();
    store = PrefsStore::Open(dir.Path());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("k"), 2);
}

TEST(PrefsStoreDamage, LockedHealthyFileIsLeftWhereItIs) {
    testing::TempDir dir;
    auto store = PrefsStore::Open(dir.Path());
    store->SetInt("k", 1);
    ASSERT_TRUE(store->Save());
    store.reset();

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir.Path() / "prefs.db").c_str(), &other), SQLITE_OK);
    // Another connection now holds the file exclusively, so the store cannot even read it. That
    // says nothing about damage, and moving the file would take it away from its user.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        EXPECT_EQ(PrefsStore::Open(dir.Path()), nullptr);
        EXPECT_EQ(log.CountLevel(LogLevel::Error), 1u);
        EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0u);
    }
    // Releases the lock, after which the same file must open with its value unchanged.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(AsideNames(dir.Path()).empty());
    store = PrefsStore::Open(dir.Path());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("k"), 1);
}

}  // namespace
}  // namespace engine
