/*
 * Checks that an atomic write either replaces the whole target or leaves the old contents alone,
 * and that reads tell a missing file from one that fails. Real files in temporary folders are
 * used, while AtomicFileFaults brings on interruptions and read errors. Those faults are shared by
 * the whole process and last until cleared, so a test that sets one has to clear it before
 * expecting normal results.
 */
#include "engine/storage/AtomicFile.h"

#include "engine/core/Statics.h"
#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Directory iteration has no fixed order, so the names are sorted to make comparisons with a list
// stable.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class AtomicFileTest : public ::testing::Test {
protected:
    // Runs even after a failed assertion, so a write fault cannot leak into the next test.
    void TearDown() override { AtomicFileFaults::SetFailAfterBytes(std::nullopt); }
    testing::TempDir dir;
    fs::path target = dir.Path() / "save.data";
};

TEST_F(AtomicFileTest, WriteReplacesContentsAndLeavesNothingElse) {
    // The explicit length of 11 keeps the bytes after the NUL, where a plain C string would end
    // after "line\n".
    const std::string binary("line\n\0\xff end", 11);
    // The empty contents come last, so bytes left over from the longer write before would show.
    for (const std::string& bytes : {std::string("first"), binary, std::string()}) {
        std::string error;
        ASSERT_TRUE(WriteFileAtomic(target, bytes, &error)) << error;
        EXPECT_EQ(ReadFileBytes(target), bytes);
    }
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"save.data"});
}

TEST_F(AtomicFileTest, InterruptedWriteLeavesThePreviousFileIntact) {
    const std::string previous = "previous contents\n";
    const std::string next(64, 'n');
    // The cuts fall at 0, 1, 32 and 63 of 64 bytes: nothing written, barely started, halfway and
    // one byte short.
    for (size_t cut : {size_t{0}, size_t{1}, next.size() / 2, next.size() - 1}) {
        SCOPED_TRACE("cut after " + std::to_string(cut) + " bytes");
        // Each cut gets its own folder because an interrupted write leaves its temporary file
        // behind, which would upset the count of two below.
        testing::TempDir folder;
        const fs::path path = folder.Path() / "save.data";
        ASSERT_TRUE(WriteFileAtomic(path, previous));

        AtomicFileFaults::SetFailAfterBytes(cut);
        std::string error;
        EXPECT_FALSE(WriteFileAtomic(path, next, &error));
        EXPECT_EQ(error, "simulated interruption");
        EXPECT_EQ(ReadFileBytes(path), previous);

        // What a dead process leaves: the partial temporary file beside the target.
        std::vector<std::string> names = Names(folder.Path());
        ASSERT_EQ(names.size(), 2u);
        const std::string& temp = names[0] == "save.data" ? names[1] : names[0];
        EXPECT_TRUE(temp.starts_with("save.data.") && temp.ends_with(".tmp")) << temp;
        EXPECT_EQ(ReadFileBytes(folder.Path() / temp), next.substr(0, cut));

        // The hook holds for every write until cleared.
        EXPECT_FALSE(WriteFileAtomic(path, next));
        EXPECT_EQ(ReadFileBytes(path), previous);

        AtomicFileFaults::SetFailAfterBytes(std::nullopt);
        ASSERT_TRUE(WriteFileAtomic(path, next));
        EXPECT_EQ(ReadFileBytes(path), next);
    }
}

TEST_F(AtomicFileTest, StaticsResetClearsTheFault) {
    // Zero is a real fault that stops a write before its first byte; only nullopt means no fault.
    AtomicFileFaults::SetFailAfterBytes(0);
    Statics::ResetAll();
    EXPECT_TRUE(WriteFileAtomic(target, "bytes"));
    EXPECT_EQ(ReadFileBytes(target), "bytes");
}

TEST_F(AtomicFileTest, WriteIntoMissingFolderFailsAndCreatesNothing) {
    std::string error;
    EXPECT_FALSE(WriteFileAtomic(dir.Path() / "missing" / "save.data", "bytes", &error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    EXPECT_TRUE(Names(dir.Path()).empty());
}

TEST_F(AtomicFileTest, FailedRenameRemovesTheTemporaryFile) {
    // A folder in the target's place cannot be renamed over.
    fs::create_directory(target);
    std::string error;
    // Unlike a simulated interruption, an ordinary failure gives the process time to clean up, so
    // the only entry left is the folder itself.
    EXPECT_FALSE(WriteFileAtomic(target, "bytes", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"save.data"});
    EXPECT_TRUE(fs::is_directory(target));
}

TEST_F(AtomicFileTest, AWholeReadTellsAMissingFileFromOneThatCannotBeRead) {
    EXPECT_EQ(ReadWholeFile(target).status, FileRead::Status::Missing);
    // A missing parent folder counts as Missing too, not as a failure.
    EXPECT_EQ(ReadWholeFile(dir.Path() / "missing" / "save.data").status, FileRead::Status::Missing);

    // A folder exists but has no bytes to read, so it must be Failed, with its path in the error.
    const FileRead folder = ReadWholeFile(dir.Path());
    EXPECT_EQ(folder.status, FileRead::Status::Failed);
    EXPECT_NE(folder.error.find(dir.Path().string()), std::string::npos) << folder.error;

    ASSERT_TRUE(WriteFileAtomic(target, "bytes"));
    const FileRead good = ReadWholeFile(target);
    EXPECT_EQ(good.status, FileRead::Status::Read);
    EXPECT_EQ(good.bytes, "bytes");

    AtomicFileFaults::FailReadsOf(target, EIO);
    const FileRead bad = ReadWholeFile(target);
    EXPECT_EQ(bad.status, FileRead::Status::Failed);
    EXPECT_NE(bad.error.find(std::strerror(EIO)), std::string::npos) << bad.error;
    // ReadFileBytes has no status to return, so a failed read looks the same as a missing file
    // here.
    EXPECT_EQ(ReadFileBytes(target), std::nullopt);
    Statics::ResetAll();
    EXPECT_EQ(ReadFileBytes(target), "bytes");
}

TEST_F(AtomicFileTest, ReadOfAbsentOrUnreadablePathIsEmpty) {
    EXPECT_EQ(ReadFileBytes(target), std::nullopt);
    EXPECT_EQ(ReadFileBytes(dir.Path()), std::nullopt);
}

}  // namespace
}  // namespace engine
