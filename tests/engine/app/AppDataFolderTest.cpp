/*
 * Checks how starting an App treats what is already in its data folder: a preferences database
 * locked by another connection, and leftovers of interrupted atomic writes. Each test fills a
 * temporary folder, opens an App on it and looks at the files afterwards. Constructing the App
 * does the work under test, so files and locks must be in place before it.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(AppDataFolder, ALockedPreferencesFileLeavesTheGameAWorkingStoreAndTheFileUntouched) {
    testing::TempDir dir;
    {
        App first(AppConfig{.dataFolder = dir.Path()});
        Prefs::SetInt("k", 1);
    }
    // Both reads of the file lie outside the life of the second connection. On POSIX, closing a
    // descriptor drops the process's locks on that file, which would end the exclusive lock early.
    const std::string before = ReadFileBytes(dir.Path() / "prefs.db").value();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir.Path() / "prefs.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        App second(AppConfig{.dataFolder = dir.Path()});
        EXPECT_NO_THROW(Prefs::SetInt("k", 2));
        EXPECT_TRUE(Prefs::Save());
        EXPECT_EQ(Prefs::GetInt("k"), 2);
        EXPECT_TRUE(log.Contains("in memory")) << (log.Lines().empty() ? "" : log.Lines().back().text);
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(ReadFileBytes(dir.Path() / "prefs.db"), before);
}

TEST(AppDataFolder, TemporaryFilesOfInterruptedWritesAreRemovedAtStart) {
    testing::TempDir dir;
    // A pid above the kernel's limit never names a live process.
    const std::string dead = "save.data.4194399-3.tmp";
    // This pid is alive, being the test's own process, yet the file is removed; a running pid
    // protects only another process's file.
    const std::string ours = "save.data." + std::to_string(::getpid()) + "-0.tmp";
    const std::string live = "save.data.1-0.tmp";  // init is always running
    // Near misses of the pattern: no pid at all, letters in place of the pid, no number after the
    // dash, and the finished file itself.
    const std::string unrelated[] = {"notes.tmp", "save.data.x-1.tmp", "save.data.12-.tmp", "save.data"};
    for (const std::string& name : {dead, ours, live}) ASSERT_TRUE(WriteFileAtomic(dir.Path() / name, "partial"));
    for (const std::string& name : unrelated) ASSERT_TRUE(WriteFileAtomic(dir.Path() / name, "keep"));

    App app(AppConfig{.dataFolder = dir.Path()});
    EXPECT_FALSE(fs::exists(dir.Path() / dead));
    EXPECT_FALSE(fs::exists(dir.Path() / ours));
    EXPECT_TRUE(fs::exists(dir.Path() / live));
    for (const std::string& name : unrelated) EXPECT_TRUE(fs::exists(dir.Path() / name)) << name;
}

}  // namespace
}  // namespace engine
