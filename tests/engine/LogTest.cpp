/*
 * Checks where log lines end up: in the innermost LogCapture if there is one, otherwise in an open
 * LogFile, otherwise on stderr. Captures and log files take effect for their scope, so the tests
 * use inner blocks to end them before reading the results. The later tests cover how a file is
 * moved aside at its size bound and what happens when it cannot be opened.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/AtomicFile.h"
#include "engine/testing/TempDir.h"

namespace engine {
namespace {

TEST(LogCapture, InnermostCaptureReceivesLinesAndOuterResumes) {
    LogCapture outer;
    Log::Info("one");
    {
        LogCapture inner;
        Log::Error("two");
        EXPECT_EQ(inner.Count("two"), 1u);
        EXPECT_EQ(inner.CountLevel(LogLevel::Error), 1u);
    }
    Log::Warning("three");
    // Holds "one" and "three": a line goes to a single capture, so "two" does not reach the outer
    // one.
    ASSERT_EQ(outer.Lines().size(), 2u);
    EXPECT_EQ(outer.Lines()[1].text, "three");
    EXPECT_FALSE(outer.Contains("two"));
}

std::string ReadAll(const std::filesystem::path& path) {
    // A file that cannot be read gives an empty string, so it fails a comparison with expected
    // text instead of throwing.
    return engine::ReadFileBytes(path).value_or("");
}

TEST(LogFile, TakesTheLinesWithTheirLevelsInsteadOfStderr) {
    testing::TempDir dir;
    const auto path = dir.Path() / "game.log";
    ::testing::internal::CaptureStderr();
    {
        // With false the lines go to the file alone. The block closes it before the file is read.
        LogFile file(path, false);
        ASSERT_TRUE(file.IsOpen()) << file.problem();
        Log::Info("one");
        Log::Warning("two");
        Log::Error("three");
    }
    Log::Info("after");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(ReadAll(path), "one\nwarning: two\nerror: three\n");
    EXPECT_EQ(err, "after\n") << "closed, the log is back on stderr";
}

TEST(LogFile, CopiesToStderrWhenAskedAndLeavesCapturesFirst) {
    testing::TempDir dir;
    const auto path = dir.Path() / "game.log";
    ::testing::internal::CaptureStderr();
    {
        LogFile file(path, true);
        Log::Warning("both");
        // Made after the file and destroyed before it; while it lives, lines reach neither the
        // file nor stderr.
        LogCapture capture;
        Log::Info("captured");
        EXPECT_EQ(capture.Count("captured"), 1u);
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "warning: both\n");
    EXPECT_EQ(ReadAll(path), "warning: both\n");
}

TEST(LogFile, PastTheBoundTheFileMovesToOldAndANewOneBegins) {
    testing::TempDir dir;
    const auto path = dir.Path() / "game.log";
    const auto old = dir.Path() / "game.log.old";
    {
        // Two lines make 28 bytes and a third would make 42, over the bound of 40.
        LogFile file(path, false, 40);
        for (int i = 0; i < 10; ++i)
            Log::Info("line " + std::to_string(i) + " ......");  // 14 bytes each
    }
    EXPECT_LE(std::filesystem::file_size(path), 40u);
    EXPECT_LE(std::filesystem::file_size(old), 40u);
    // Two lines fit under the bound; the third starts a new file.
    EXPECT_EQ(ReadAll(path), "line 8 ......\nline 9 ......\n");
    EXPECT_EQ(ReadAll(old), "line 6 ......\nline 7 ......\n");
}

TEST(LogFile, AFileLeftOverTheBoundByAnEarlierRunMovesAsideAtTheFirstLine) {
    testing::TempDir dir;
    const auto path = dir.Path() / "game.log";
    std::ofstream(path) << std::string(100, 'x') << "\n";
    {
        LogFile file(path, false, 50);
        // The 101 bytes already there exceed 50, so they move aside whole before this line is
        // written.
        Log::Info("fresh");
    }
    EXPECT_EQ(ReadAll(path), "fresh\n");
    EXPECT_EQ(std::filesystem::file_size(dir.Path() / "game.log.old"), 101u);
}

TEST(LogFile, AFileThatCannotBeOpenedLeavesTheLogOnStderr) {
    testing::TempDir dir;
    ::testing::internal::CaptureStderr();
    {
        // The directory does not exist and is not created, so opening fails without an exception
        // and problem() tells why.
        LogFile file(dir.Path() / "missing" / "game.log", false);
        EXPECT_FALSE(file.IsOpen());
        EXPECT_FALSE(file.problem().empty());
        Log::Warning("kept");
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "warning: kept\n");
}

}  // namespace
}  // namespace engine
