#include "engine/core/Log.h"

#include <gtest/gtest.h>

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
    ASSERT_EQ(outer.Lines().size(), 2u);
    EXPECT_EQ(outer.Lines()[1].text, "three");
    EXPECT_FALSE(outer.Contains("two"));
}

}  // namespace
}  // namespace engine
