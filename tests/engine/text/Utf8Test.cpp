/*
 * Decodes whole byte strings one character at a time and compares the code points, with malformed
 * input giving replacement characters.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<char32_t> Decode(std::string_view text) {
    std::vector<char32_t> out;
    // DecodeUtf8 moves the index itself, so it must consume at least one byte even on bad input,
    // or this loop would not end.
    for (size_t i = 0; i < text.size();) out.push_back(DecodeUtf8(text, i));
    return out;
}

constexpr char32_t R = kReplacementCharacter;

TEST(Utf8, DecodesEveryLengthAndReplacesEachMalformedSequenceOnce) {
    // A valid prefix cut short gives one replacement: E2 82 before z yields one, then z. In E0 80
    // AF the 80 may not follow E0, so each byte is replaced alone. The nul case passes its length
    // because a plain literal would stop at the nul.
    const struct {
        const char* name;
        std::string text;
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
    for (const auto& c : cases) EXPECT_EQ(Decode(c.text), c.expected) << c.name;
}

}  // namespace
}  // namespace engine
