#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<char32_t> Decoded(std::string_view text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) out.push_back(DecodeUtf8(text, i));
    return out;
}

TEST(Utf8, DecodesEachCharacterAndABadByteAsOneReplacement) {
    EXPECT_EQ(Decoded("aé日😀"), (std::vector<char32_t>{U'a', U'é', U'日', U'😀'}));
    // A stray continuation byte, a lead without its continuation, and a byte no sequence starts.
    EXPECT_EQ(Decoded("\x80x\xE6\x97y\xFF"),
              (std::vector<char32_t>{kReplacementCharacter, U'x', kReplacementCharacter, U'y',
                                     kReplacementCharacter}));
}

TEST(Utf8, EncodesWhatItDecodesAndNoSurrogates) {
    for (const char32_t cp : {U'a', U'é', U'ệ', U'日', U'ا', U'😀', char32_t{0x10FFFF}}) {
        std::string text;
        AppendUtf8(text, cp);
        size_t i = 0;
        EXPECT_EQ(DecodeUtf8(text, i), cp);
        EXPECT_EQ(i, text.size());
    }
    std::string bad;
    AppendUtf8(bad, 0xD800);
    AppendUtf8(bad, 0x110000);
    EXPECT_EQ(bad, "\uFFFD\uFFFD");
}

TEST(Utf8, CountsAndIndexesByCharacters) {
    const std::string text = "Việt日😀";
    EXPECT_EQ(Utf8Length(text), 6u);
    EXPECT_EQ(Utf8Offset(text, 3), 5u);  // V, i, ệ (three bytes)
    EXPECT_EQ(Utf8Offset(text, 6), text.size());
    EXPECT_EQ(Utf8Offset(text, 60), text.size());
    EXPECT_EQ(Utf8Length(""), 0u);
}

TEST(Utf8, UpperCaseFollowsUnicodeBeyondAscii) {
    const struct {
        char32_t lower, upper;
    } cases[] = {{U'a', U'A'}, {U'é', U'É'}, {U'ă', U'Ă'},
                 {U'ạ', U'Ạ'}, {U'п', U'П'}, {U'α', U'Α'}};
    for (const auto& c : cases) {
        EXPECT_EQ(ToUpperCase(c.lower), c.upper);
        EXPECT_TRUE(IsUpperCase(c.upper));
        EXPECT_FALSE(IsUpperCase(c.lower));
    }
    for (const char32_t caseless : {U'日', U'ا', U'1', U' '}) {
        EXPECT_EQ(ToUpperCase(caseless), caseless);
        EXPECT_FALSE(IsUpperCase(caseless));
    }
}

}  // namespace
}  // namespace engine
