/*
 * Checks the conversions between integers and decimal text: padded formatting, parsing of a whole
 * string, and parsing of a fixed-width field inside a longer one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "foundation/text/NumberFormat.h"
#include "foundation/text/NumberParse.h"

namespace game {
namespace {

TEST(NumberText, FormatDigitsPadsWithZerosAfterTheSign) {
    // The width is a minimum that leaves out the sign. The smallest int64_t has no positive
    // counterpart, so simply negating it would overflow.
    const struct {
        int64_t value;
        int digits;
        const char* text;
    } cases[] = {
        {5, 2, "05"},    {-5, 2, "-05"},
        {123, 2, "123"}, {0, 2, "00"},
        {7, 4, "0007"},  {2024, 4, "2024"},
        {-12, 1, "-12"}, {std::numeric_limits<int64_t>::min(), 2, "-9223372036854775808"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDigits(c.value, c.digits), c.text) << c.value;
}

TEST(NumberText, ParseDecimalTakesWhatAuthorsWriteAndNothingElse) {
    // Whitespace is allowed around the number but not inside it, and 2147483648 fails for being
    // one above the int32_t limit.
    const struct {
        const char* text;
        std::optional<int32_t> value;
    } cases[] = {
        {"42", 42}, {" -7\t", -7}, {"+3", 3},   {"\v12\f", 12}, {"2147483647", 2147483647}, {"", {}},     {"  ", {}},
        {"+", {}},  {"+-1", {}},   {"1.5", {}}, {"1 2", {}},    {"2147483648", {}},         {"0x10", {}}, {"x", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseDecimal(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, ParseDigitsReadsAFixedWidthFieldOnly) {
    int32_t out = -1;
    EXPECT_TRUE(ParseDigits("05/03/2024", 6, 4, out));
    EXPECT_EQ(out, 2024);
    EXPECT_TRUE(ParseDigits("05/03", 3, 2, out));
    EXPECT_EQ(out, 3);
    // The successful reads above changed the value, so it is reset for the final check to prove
    // that failures leave it alone.
    out = -1;
    EXPECT_FALSE(ParseDigits("05/3", 3, 2, out)) << "too short";
    EXPECT_FALSE(ParseDigits("0a", 0, 2, out));
    EXPECT_FALSE(ParseDigits("-1", 0, 2, out));
    EXPECT_FALSE(ParseDigits("12", 5, 1, out)) << "starts past the end";
    EXPECT_EQ(out, -1) << "unchanged on failure";
}

}  // namespace
}  // namespace game
