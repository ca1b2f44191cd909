/*
 * Checks how a device id is made, kept in a file named "device-id" and read back, and which folder
 * holds the data by default. A valid stored id is kept and a malformed one is replaced. An id that
 * exists but cannot be read gives an empty result and leaves the file alone, while a folder that
 * cannot be written still gives a usable id.
 */
#include "engine/storage/DeviceIdentity.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/storage/AtomicFile.h"
#include "engine/testing/ScopedEnv.h"
#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Accepts exactly 32 lowercase hex digits; capitals are refused, so each id has a single spelling.
bool IsDeviceId(const std::string& id) {
    return id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

TEST(DeviceIdentity, IdIsStableAcrossCallsAndKeptInTheFolder) {
    testing::TempDir dir;
    const std::string id = LoadOrCreateDeviceId(dir.Path());
    EXPECT_TRUE(IsDeviceId(id)) << id;
    EXPECT_EQ(LoadOrCreateDeviceId(dir.Path()), id);
    EXPECT_EQ(ReadFileBytes(dir.Path() / "device-id"), id);

    testing::TempDir other;
    // A second folder gets a different id, so the id belongs to the folder and is not worked out
    // from the machine.
    EXPECT_NE(LoadOrCreateDeviceId(other.Path()), id);
}

TEST(DeviceIdentity, ValidStoredIdIsKept) {
    testing::TempDir dir;
    const std::string stored = "0123456789abcdef0123456789abcdef";
    ASSERT_TRUE(WriteFileAtomic(dir.Path() / "device-id", stored));
    EXPECT_EQ(LoadOrCreateDeviceId(dir.Path()), stored);
}

TEST(DeviceIdentity, MalformedFileIsReplaced) {
    // The cases include lengths of 0, 31 and 33. The last has the right length of 32 but a NUL at
    // index 16, so only a check of every character catches it. Its literal is split because "\0"
    // followed by "12" would be read as one octal escape.
    const std::vector<std::string> malformed = {
        "",
        "0123456789ABCDEF0123456789ABCDEF",
        "0123456789abcdef0123456789abcde",
        "0123456789abcdef0123456789abcdef0",
        "0123456789abcdef0123456789abcdef\n",
        "0123456789abcdeg0123456789abcdef",
        std::string("0123456789abcdef\0" "123456789abcdef", 32),
    };
    for (const auto& bad : malformed) {
        SCOPED_TRACE("stored: " + bad);
        testing::TempDir dir;
        ASSERT_TRUE(WriteFileAtomic(dir.Path() / "device-id", bad));
        const std::string id = LoadOrCreateDeviceId(dir.Path());
        EXPECT_TRUE(IsDeviceId(id)) << id;
        EXPECT_EQ(ReadFileBytes(dir.Path() / "device-id"), id);
        EXPECT_EQ(LoadOrCreateDeviceId(dir.Path()), id);
    }
}

TEST(DeviceIdentity, AnIdThatCannotBeReadNowIsNotReplaced) {
    testing::TempDir dir;
    const std::string stored = "0123456789abcdef0123456789abcdef";
    ASSERT_TRUE(WriteFileAtomic(dir.Path() / "device-id", stored));
    // The file is intact and only reading it fails. Making a new id now would overwrite the good
    // one for good.
    AtomicFileFaults::FailReadsOf(dir.Path() / "device-id", EIO);
    LogCapture log;
    // Without it no save file can be read or written: an empty id makes the save files refuse both.
    EXPECT_EQ(LoadOrCreateDeviceId(dir.Path()), "");
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("device-id"));
    // Clears the read fault, so the checks below see what is really on disk.
    Statics::ResetAll();
    EXPECT_EQ(ReadFileBytes(dir.Path() / "device-id"), stored);
    EXPECT_EQ(LoadOrCreateDeviceId(dir.Path()), stored);
}

TEST(DeviceIdentity, UnwritableFolderStillGivesAnIdAndOneWarning) {
    testing::TempDir dir;
    LogCapture log;
    // The folder does not exist and must not be created, so this id cannot be stored; a warning is
    // enough because the caller still gets one.
    const std::string id = LoadOrCreateDeviceId(dir.Path() / "missing");
    EXPECT_TRUE(IsDeviceId(id)) << id;
    // Stops the test here unless there is one line, since the next check indexes it.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_FALSE(fs::exists(dir.Path() / "missing"));
}

using testing::ScopedEnv;

TEST(DeviceIdentity, DefaultDataFolderFollowsTheEnvironment) {
    // The last resort carries the user's number, so users sharing the temporary folder get
    // separate data folders.
    const fs::path fallback = fs::temp_directory_path() / ("roomsort-" + std::to_string(::getuid()));
    // A null pointer stands for an unset variable, which is a different case from one set to an
    // empty string.
    struct Case {
        const char* xdg;
        const char* home;
        fs::path expected;
    };
    // An empty or relative XDG_DATA_HOME is passed over for HOME, and a relative or unset HOME
    // leads to the fallback. Only absolute paths are taken.
    const std::vector<Case> cases = {
        {"/data/xdg", "/home/u", "/data/xdg/roomsort"},
        {nullptr, "/home/u", "/home/u/.local/share/roomsort"},
        {"", "/home/u", "/home/u/.local/share/roomsort"},
        {"relative/xdg", "/home/u", "/home/u/.local/share/roomsort"},
        {nullptr, nullptr, fallback},
        {nullptr, "relative/home", fallback},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("XDG_DATA_HOME=") + (c.xdg ? c.xdg : "<unset>") + " HOME=" + (c.home ? c.home : "<unset>"));
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DefaultDataFolder(), c.expected);
    }
}

}  // namespace
}  // namespace engine
