/*
 * Checks that date patterns expand into zero-padded numbers, a year of 7 becoming "0007", while
 * separators are copied through.
 */
#include "foundation/text/DateFormat.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(DateFormat, WritesEachFieldAtItsWidthAndCopiesTheRest) {
    DateTime d;
    d.year = 2024;
    d.month = 3;
    d.day = 5;
    d.hour = 14;
    d.minute = 7;
    d.second = 9;
    // Single letters are not fields, so "H:m, y" comes out unchanged, and an empty pattern gives
    // empty text.
    const struct {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"dd/MM/yyyy HH:mm:ss", "05/03/2024 14:07:09"},
        {"yyyyMMddHHmmss", "20240305140709"},
        {"yyyy/MM/dd HH:mm:ss", "2024/03/05 14:07:09"},
        {"H:m, y", "H:m, y"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDate(d, c.pattern), c.text) << c.pattern;
    d.year = 7;
    EXPECT_EQ(FormatDate(d, "yyyy"), "0007");
}

}  // namespace
}  // namespace game
