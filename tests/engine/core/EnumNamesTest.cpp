/*
 * Checks a table of enumeration members, with their values and names, and the conversions built on
 * it. The enumerations are declared here with awkward values, and the same table drives the round
 * trip from value to name and back.
 */
#include "engine/core/EnumNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace {

// Members out of order, with gaps, at both ends of the probed range, and one added at the end
// with no name written anywhere else.
enum class Sparse : int32_t {
    Zero = 0,
    Low = -128,
    Minus = -3,
    Seven = 7,
    Top = 255,
    AddedLater = 8
};
enum class Small : uint8_t { A, B, C };

std::vector<std::string> Names(const auto& members) {
    std::vector<std::string> out;
    for (const auto& member : members) out.emplace_back(member.name);
    return out;
}

TEST(EnumNames, EveryDeclaredMemberIsListedInValueOrderWithItsName) {
    EXPECT_EQ(Names(kEnumMembers<Sparse>),
              (std::vector<std::string>{"Low", "Minus", "Zero", "Seven", "AddedLater", "Top"}));
    // In value order -128 comes first and -3 second, although Minus is declared third.
    EXPECT_EQ(kEnumMembers<Sparse>[1].value, Sparse::Minus);
    EXPECT_EQ(Names(kEnumMembers<Small>), (std::vector<std::string>{"A", "B", "C"}));
}

TEST(EnumNames, ToStringAndTryParseGoBothWaysForEveryMember) {
    for (const auto& member : kEnumMembers<Sparse>) {
        const std::string_view name = EnumToString(member.value);
        EXPECT_EQ(name, member.name);
        // Reads one position past the view, so the name has to come from storage that ends in a
        // nul.
        EXPECT_EQ(name.data()[name.size()], '\0') << "usable as a C string";
        Sparse parsed = Sparse::Zero;
        EXPECT_TRUE(EnumTryParse(name, parsed));
        EXPECT_EQ(parsed, member.value);
    }
    // 9 falls in the gap between AddedLater (8) and Top (255); a value without a member gives an
    // empty name.
    EXPECT_EQ(EnumToString(static_cast<Sparse>(9)), "");
    EXPECT_EQ(EnumToString(static_cast<Small>(3)), "");
    // Starts at a value other than zero, so a failed parse that reset its output would show.
    Sparse untouched = Sparse::Seven;
    EXPECT_FALSE(EnumTryParse("zero", untouched)) << "names compare exactly";
    EXPECT_FALSE(EnumTryParse("", untouched));
    EXPECT_EQ(untouched, Sparse::Seven);
}

}  // namespace
}  // namespace engine
