/*
 * Checks UTF-8 decoding, encoding, counting and case mapping by code point. Malformed input never
 * fails: it decodes to replacement characters, and the tests fix how many and where decoding
 * resumes.
 */
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// The loop has no step of its own, because DecodeUtf8 advances i. It must move forward on bad
// bytes too, or the loop would not end.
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

constexpr char32_t R = kReplacementCharacter;

TEST(Utf8, DecodesEveryLengthAndReplacesEachMalformedSequenceOnce) {
    const struct {
        const char* name;
        // A std::string rather than a C string, since one case holds a nul in the middle and needs
        // an explicit length.
        std::string text;
        // A lead and the continuations that could still form a character become one R: E2 82 at
        // the end gives one. When the second byte can't follow its lead, the lead is replaced
        // alone and each byte after it again: E0 80 AF gives three.
        std::vector<char32_t> expected;
    } cases[] = {
        {"ascii", "az", {U'a', U'z'}},
        {"two bytes", "caf\xC3\xA9", {U'c', U'a', U'f', 0xE9}},
        {"three bytes", "\xE2\x82\xAC", {0x20AC}},
        {"four bytes", "\xF0\x9F\x98\x80", {0x1F600}},
        {"highest", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
        {"stray continuation", "a\x80z", {U'a', R, U'z'}},
        {"lead never used", "a\xC0\x80z", {U'a', R, R, U'z'}},
        {"overlong three", "\xE0\x80\xAF", {R, R, R}},
        {"overlong four", "\xF0\x80\x80\xAF", {R, R, R, R}},
        {"surrogate", "\xED\xA0\x80", {R, R, R}},
        {"past the last code point", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"lead past F4", "\xF5\x80", {R, R}},
        {"truncated at the end", "a\xE2\x82", {U'a', R}},
        {"cut short by a good character", "\xE2\x82z\xC3\xA9", {R, U'z', 0xE9}},
        {"cut short by a new lead", "\xF0\x9F\xE2\x82\xAC", {R, 0x20AC}},
        {"nul is a character", std::string("a\0b", 3), {U'a', 0, U'b'}},
    };
    for (const auto& c : cases) EXPECT_EQ(Decoded(c.text), c.expected) << c.name;
}

TEST(Utf8, EncodesWhatItDecodesAndNoSurrogates) {
    for (const char32_t cp : {U'a', U'é', U'ệ', U'日', U'ا', U'😀', char32_t{0x10FFFF}}) {
        std::string text;
        AppendUtf8(text, cp);
        size_t i = 0;
        EXPECT_EQ(DecodeUtf8(text, i), cp);
        // The offset must land at the end, which shows that the whole sequence was consumed.
        EXPECT_EQ(i, text.size());
    }
    std::string bad;
    // A surrogate and a value past 0x10FFFF are each written as U+FFFD rather than dropped.
    AppendUtf8(bad, 0xD800);
    AppendUtf8(bad, 0x110000);
    EXPECT_EQ(bad, "\uFFFD\uFFFD");
}

TEST(Utf8, CountsAndIndexesByCharacters) {
    // Six characters in 1 + 1 + 3 + 1 + 3 + 4 = 13 bytes, so counts and byte offsets can't be
    // confused.
    const std::string text = "Việt日😀";
    EXPECT_EQ(Utf8Length(text), 6u);
    EXPECT_EQ(Utf8Offset(text, 3), 5u);  // V, i, ệ (three bytes)
    EXPECT_EQ(Utf8Offset(text, 6), text.size());
    // An index past the last character gives the end of the text.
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
    // Characters without case map to themselves and do not count as upper case.
    for (const char32_t caseless : {U'日', U'ا', U'1', U' '}) {
        EXPECT_EQ(ToUpperCase(caseless), caseless);
        EXPECT_FALSE(IsUpperCase(caseless));
    }
}

}  // namespace
}  // namespace engine
