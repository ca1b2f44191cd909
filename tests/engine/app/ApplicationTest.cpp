/*
 * Checks that each SystemLanguage value turns into its member name and back, using the enum's
 * member table as the list of cases.
 */
#include "engine/app/Application.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/EnumNames.h"

namespace engine {
namespace {

TEST(SystemLanguageNames, EveryLanguageIsItsEnglishNameBothWays) {
    // Without this count, a table that lost entries would still pass the loop.
    ASSERT_EQ(kEnumMembers<SystemLanguage>.size(), 44u);
    for (const auto& member : kEnumMembers<SystemLanguage>) {
        EXPECT_EQ(std::string(ToString(member.value)), member.name);
        SystemLanguage parsed = SystemLanguage::Unknown;
        ASSERT_TRUE(TryParse(std::string(member.name), parsed)) << member.name;
        EXPECT_EQ(parsed, member.value);
    }
    EXPECT_EQ(std::string(ToString(SystemLanguage::SerboCroatian)), "SerboCroatian");
    // A value outside the enum falls back to "Unknown".
    EXPECT_EQ(std::string(ToString(static_cast<SystemLanguage>(200))), "Unknown");
    SystemLanguage unchanged = SystemLanguage::Thai;
    // Parsing is case-sensitive, and a failed parse leaves the output argument alone.
    EXPECT_FALSE(TryParse("english", unchanged));
    EXPECT_EQ(unchanged, SystemLanguage::Thai);
}

}  // namespace
}  // namespace engine
