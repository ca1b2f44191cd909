/*
 * Pins down the exact output of the text, number, encoding and colour helpers, including rounding
 * ties, negative input and the exceptions thrown for bad arguments. Most checks are plain input
 * and output pairs. The text tests also run over several scripts, because cutting and replacing
 * must count characters and not bytes, and a separate UTF-8 check confirms that the results are
 * well formed. The compression tests read the captured log as well as the returned text, and
 * inflate the result with zlib to prove that nothing was lost. Random results are either checked
 * by their shape or driven by scripted draws.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/testing/World.h"
#include "foundation/extensions/OrvColorExtensions.h"
#include "foundation/extensions/OrvTextExtensions.h"
#include "foundation/text/Base64.h"
#include "foundation/text/Gzip.h"
#include "foundation/util/OrvColorUtils.h"
#include "foundation/util/OrvFormatUtils.h"

namespace game {
namespace {

namespace ext = OrvExtensionMethods;

// Inflates a gzip stream, to check what the compressor wrote.
std::string Gunzip(const std::string& gz) {
    z_stream s{};
    // Window bits of 15 are zlib's largest window, and adding 16 makes inflate accept only a gzip
    // wrapper, so a bare zlib stream would fail here.
    EXPECT_EQ(inflateInit2(&s, 15 + 16), Z_OK);
    // Z_FINISH expects the whole result to fit in one call, so text over this 1 MiB buffer would
    // not reach Z_STREAM_END and the check below would fail.
    std::string out(1 << 20, '\0');
    // The cast is needed because next_in is by default a pointer to non-const bytes; inflate only
    // reads through it.
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gz.data()));
    s.avail_in = static_cast<uInt>(gz.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(inflate(&s, Z_FINISH), Z_STREAM_END);
    // Cuts the zero-filled buffer down to the bytes inflate wrote, or the comparison with the
    // source text would fail on the tail.
    out.resize(s.total_out);
    inflateEnd(&s);
    return out;
}

TEST(OrvTextFormat, ClockTexts) {
    // Minutes do not roll over into hours, so 6000 gives "100:00". Division truncates toward zero
    // and both parts keep the sign: -75 is -1 minute and -15 seconds.
    const std::pair<int, const char*> mmss[] = {{75, "01:15"}, {6000, "100:00"}, {59, "00:59"}, {-75, "-01:-15"}, {0, "00:00"}};
    for (const auto& [secs, text] : mmss) EXPECT_EQ(ext::ToStringMMSS(secs), text) << secs;

    EXPECT_EQ(ext::ToStringDDHHMMSS(TimeSpan{1, 2, 3, 4}), "1d 02:03:04");
    // The day part is left out when there are no whole days, while the hours stay even at zero.
    EXPECT_EQ(ext::ToStringDDHHMMSS(TimeSpan::FromSeconds(5)), "00:00:05");
    EXPECT_EQ(ext::ToStringDDHHMMSS(TimeSpan::FromSeconds(12 * 86400 + 3600)), "12d 01:00:00");

    const std::string frame = "<size=50><color=#ffd570>";
    const std::string close = "</color></size>";
    EXPECT_EQ(ext::ToStringHHMMSS(TimeSpan{0, 1, 2, 3}),
              frame + "01" + close + "h   " + frame + "02" + close + "m   " + frame + "03" + close + "s");
    // With true, a zero hour part is dropped and the text starts at the minutes; with false it
    // stays as "00".
    EXPECT_EQ(ext::ToStringHHMMSS(TimeSpan{0, 0, 2, 3}, true), frame + "02" + close + "m   " + frame + "03" + close + "s");
    EXPECT_EQ(ext::ToStringHHMMSS(TimeSpan{0, 0, 2, 3}, false).substr(0, frame.size() + 2), frame + "00");
    // There is no day part in this form, so days are folded into the hours: 1 day and 1 hour show
    // as 25.
    EXPECT_EQ(ext::ToStringHHMMSS(TimeSpan{1, 1, 0, 0}, true).substr(0, frame.size() + 2), frame + "25");

    const DateTime d{2024, 3, 5, 14, 7, 9};
    EXPECT_EQ(ext::ToString_yyyyMMddHHmmss(d), "20240305140709");
    EXPECT_EQ(ext::ToString_yyyyMMddHHmmssF(d), "2024/03/05 14:07:09");
}

TEST(OrvTextFormat, RichTextTags) {
    // Tags are removed one by one without matching pairs, so the second colour tag goes although
    // it is not closed.
    EXPECT_EQ(ext::RemoveColorTags("<color=#ff0000>red</color> and <color=blue>blue"), "red and blue");
    // Only the first match is reported, as the whole tag and its value. Text without the tag gives
    // two empty strings.
    EXPECT_EQ(ext::ReplaceRichTextVar("Win <gold=250> now <gold=3>", "gold"),
              (std::pair<std::string, std::string>{"<gold=250>", "250"}));
    EXPECT_EQ(ext::ReplaceRichTextVar("plain", "gold"), (std::pair<std::string, std::string>{"", ""}));
    EXPECT_EQ(ext::ToColorTagged("hi", "ff0000"), "[ff0000]hi[-]");
    EXPECT_EQ(ext::ReplaceSpecialChars("a-b c"), "a_b_c");
    EXPECT_EQ(ext::ReplaceSpecialChars("a_b"), "a_b");
    // The second argument lists the characters to keep. A run of others becomes one replacement,
    // so the four characters between a and b turn into a single dot.
    EXPECT_EQ(ext::ReplaceSpecialChars("a--  b!", "a-z", "."), "a.b.");
}

TEST(OrvTextFormat, CuttingAndJoining) {
    EXPECT_EQ(ext::Split("abcdefg", 3), (std::vector<std::string>{"abc", "def", "g"}));
    EXPECT_TRUE(ext::Split("", 3).empty());
    EXPECT_EQ(ext::SplitInParts(std::string("abcd"), 2).ToVector(), (std::vector<std::string>{"ab", "cd"}));
    // Both calls stand outside the try blocks on purpose: bad arguments are reported only when the
    // parts are read through ToVector, and an earlier throw would fail the test.
    auto nullText = ext::SplitInParts(std::nullopt, 2);
    auto zero = ext::SplitInParts(std::string("abc"), 0);
    try {
        (void)nullText.ToVector();
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("'s'"), std::string::npos);
    }
    try {
        (void)zero.ToVector();
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "Part length has to be positive. (Parameter 'partLength')");
    }
    EXPECT_EQ(ext::InsertEveryNthChar("1234567", " ", 3), "123 456 7");
    EXPECT_EQ(ext::ToLongString({"a", "b", "c"}), "a,b,c");
    EXPECT_EQ(ext::ToLongString({}), "");
    EXPECT_EQ(ext::ReplaceAt("cat", 1, 'u'), "cut");
    EXPECT_THROW((void)ext::ReplaceAt("cat", 3, 'u'), std::out_of_range);
    // Without a third argument the listed characters are deleted.
    EXPECT_EQ(ext::ReplaceIn("a-b_c", "-_"), "abc");
    EXPECT_EQ(ext::ReplaceIn("ab", "ab", "b"), "bb") << "later characters see earlier replacements";
    EXPECT_EQ(ext::ReplaceIn("ab", "ba", "b"), "bb");
    EXPECT_EQ(ext::ReplaceIn("ab", "ab", "a"), "a" "a");
    EXPECT_EQ(ext::ToUpperFirstLetter("hello"), "Hello");
    // Empty text has no first letter, which is an error and not an empty result.
    EXPECT_THROW((void)ext::ToUpperFirstLetter(""), std::out_of_range);
    // A space goes before each capital inside the text, even between two capitals in a row, but
    // not where a space already stands, as the next case shows.
    EXPECT_EQ(ext::ToUpperFirstLetterWithSpaces("helloWorldAB"), "Hello World A B");
    EXPECT_EQ(ext::ToUpperFirstLetterWithSpaces("Hello World"), "Hello World");
    EXPECT_EQ(ext::ToIntArray(" 1, -2,+3"), (std::vector<int32_t>{1, -2, 3}));
    EXPECT_EQ(ext::ToIntArray("4;5", ';'), (std::vector<int32_t>{4, 5}));
    // Empty text is an error here, although Split accepts it, and so are an empty item and a
    // number beyond 32 bits.
    for (const char* bad : {"1,,2", "x", "1.5", "99999999999", "+-1", ""}) EXPECT_THROW((void)ext::ToIntArray(bad), FormatError) << bad;
}

// Strict UTF-8, written apart from the engine's decoder so that the two cannot share a mistake.
bool IsValidUtf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        // Plain char may be signed, so without the cast bytes from 0x80 up could compare as
        // negative and pass for ASCII.
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        if (lead >= 0x80) {
            // The high bits of the lead byte tell how many bytes follow: 110 means one, 1110 two,
            // 11110 three. A stray continuation byte starts with 10, fits none of them and is
            // rejected.
            if ((lead & 0xE0) == 0xC0) extra = 1;
            else if ((lead & 0xF0) == 0xE0) extra = 2;
            else if ((lead & 0xF8) == 0xF0) extra = 3;
            else return false;
        }
        // Catches a character cut off at the end, and keeps the loop below inside the text: a
        // three-byte lead at index 0 of a two-byte string gives 0 + 2 >= 2.
        if (i + extra >= text.size()) return false;
        // Each following byte must start with the bits 10, which is how a cut inside a character
        // shows up.
        for (size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

TEST(OrvTextFormat, MultiByteTextIsCutAndChangedByCharacters) {
    using Pieces = std::vector<std::string>;
    // Lengths count characters: the Vietnamese text has ten, so a length of 3 gives pieces of 3,
    // 3, 3 and 1, although accented letters take two or three bytes.
    const struct {
        std::string text;
        int32_t length;
        Pieces pieces;
    } splits[] = {
        {"Tiếng Việt", 3, {"Tiế", "ng ", "Việ", "t"}},
        {"こんにちは", 2, {"こん", "にち", "は"}},
        {"مرحبا", 2, {"مر", "حب", "ا"}},
        {"😀😃😄", 2, {"😀😃", "😄"}},
        {"aé日😀", 1, {"a", "é", "日", "😀"}},
    };
    for (const auto& c : splits) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ext::Split(c.text, c.length), c.pieces);
        EXPECT_EQ(ext::SplitInParts(c.text, c.length).ToVector(), c.pieces);
    }
    // The order must match the expected list below, since the two vectors are compared as a whole.
    // Scripts without case, such as Japanese, pass through the capitalising helper unchanged.
    const std::vector<std::string> outputs = {
        ext::InsertEveryNthChar("こんにちは", "-", 2),
        ext::ReplaceAt("日本語", 1, 'x'),
        ext::ReplaceIn("ăn cơm", "ăơ", "_"),
        ext::ReplaceIn("éè", "é"),
        ext::ReplaceIn("مرحبا", "ح", "ـ"),
        ext::ToUpperFirstLetter("ăn"),
        ext::ToUpperFirstLetter("élan"),
        ext::ToUpperFirstLetter("привет"),
        ext::ToUpperFirstLetter("日本"),
        ext::ToUpperFirstLetterWithSpaces("xinChàoViệtNam"),
        ext::ToUpperFirstLetterWithSpaces("élanÉtoile"),
        ext::ToUpperFirstLetterWithSpaces("東京Tokyo"),
    };
    const std::vector<std::string> expected = {
        "こん-にち-は",      "日x語",       "_n c_m",     "è", "مرـبا", "Ăn", "Élan", "Привет", "日本",
        "Xin Chào Việt Nam", "Élan Étoile", "東京 Tokyo",
    };
    EXPECT_EQ(outputs, expected);
    for (const std::string& out : outputs) EXPECT_TRUE(IsValidUtf8(out)) << out;
    // The text has three characters in nine bytes, so index 3 is out of range only if the bound is
    // counted in characters.
    EXPECT_THROW((void)ext::ReplaceAt("日本語", 3, 'x'), std::out_of_range);
}

TEST(OrvEncoding, CompressionMeasuresTheTextInCharacters) {
    // Two hundred kanji (600 bytes) that compress to more Base64 characters than there are kanji
    // but fewer than there are bytes: by characters, compressing does not pay.
    std::string text;
    // A fixed seed keeps the text the same on each run. The unsigned multiplication below wraps
    // modulo 2^32, which is well defined.
    uint32_t state = 7;
    for (int i = 0; i < 200; ++i) {
        state = state * 1103515245u + 12345u;
        // Takes the upper 16 bits of the state and picks one of 200 neighbouring characters,
        // enough variety to keep gzip from shrinking the text far.
        const char32_t kanji = 0x4E00 + (state >> 16) % 200;
        // Writes the three-byte UTF-8 form by hand, with 4, 6 and 6 bits of the code point: 0x4E00
        // becomes E4 B8 80.
        text += static_cast<char>(0xE0 | (kanji >> 12));
        text += static_cast<char>(0x80 | ((kanji >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (kanji & 0x3F));
    }
    const size_t base64Length = Base64Encode(GzipCompress(text)).size();
    // These two limits keep the sample useful. The encoded length must lie above 200 characters
    // yet within 600 bytes, where counting characters and counting bytes lead to opposite
    // decisions.
    ASSERT_GT(base64Length, 200u);
    ASSERT_LE(base64Length, text.size());
    engine::LogCapture capture;
    EXPECT_EQ(OrvFormatUtils::CompressString(text), text);
    // A refusal logs three lines: the start, the compressed length and the fallback. A successful
    // compression logs only the first two.
    ASSERT_EQ(capture.Lines().size(), 3u);
    EXPECT_EQ(capture.Lines()[0].text, "Compressing string with length: 200");
    EXPECT_EQ(capture.Lines()[2].text, "Couldn't compress, returning original string");
}

TEST(OrvTextFormat, RomanNumerals) {
    // There is no sign above M, so 4000 just repeats it, and zero or negative numbers give empty
    // text.
    const std::pair<int, const char*> cases[] = {{1994, "MCMXCIV"}, {4, "IV"}, {3999, "MMMCMXCIX"}, {4000, "MMMM"},
                                                 {0, ""},           {-3, ""}, {9, "IX"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(ext::ToRoman(n), text) << n;
}

TEST(OrvNumberFormat, CompactNumbersAndRounding) {
    // The unit is chosen before rounding, so 999999 stays in thousands and 999.999 prints as
    // "1000.0K". Below one thousand the fraction is cut off, not rounded.
    const std::pair<float, const char*> compact[] = {
        {999.9f, "999"}, {1500, "1.5K"}, {999999, "1000.0K"}, {2500000, "2.5M"}, {0, "0"}, {3.2e9f, "3.2B"}, {1000, "1.0K"}};
    for (const auto& [raw, text] : compact) EXPECT_EQ(OrvFormatUtils::GetCompactNumber(raw), text) << raw;

    // Ties go to the even digit: 0.125 scales to 12.5 and drops to 12, while 0.375 scales to 37.5
    // and rises to 38.
    EXPECT_FLOAT_EQ(OrvFormatUtils::RoundToTwoDecimalPlaces(0.125f), 0.12f);
    EXPECT_FLOAT_EQ(OrvFormatUtils::RoundToTwoDecimalPlaces(0.375f), 0.38f);
    EXPECT_FLOAT_EQ(OrvFormatUtils::RoundToOneDecimalPlaces(0.25f), 0.2f);
    EXPECT_FLOAT_EQ(OrvFormatUtils::RoundToOneDecimalPlaces(0.45f), 0.4f);
    EXPECT_EQ(OrvFormatUtils::GetUpgradeGold(1, 150, 2), 150);
    // Two steps of 1.5 from 100 give 225, and the result is the whole ten 220; one step of 1.1
    // from 150 gives 165, hence 160.
    EXPECT_EQ(OrvFormatUtils::GetUpgradeGold(3, 100, 1.5f), 220);
    EXPECT_EQ(OrvFormatUtils::GetUpgradeGold(2, 150, 1.1f), 160);
}

TEST(OrvNumberFormat, RandomIdsAreShortLowerCaseHex) {
    engine::testing::World world;
    for (int i = 0; i < 50; ++i) {
        const std::string id = OrvFormatUtils::NewId_FromRandomLong();
        // The length varies, so callers cannot rely on a fixed width of eight digits.
        EXPECT_GE(id.size(), 1u);
        EXPECT_LE(id.size(), 8u);
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    }
}

TEST(OrvEncoding, Base64AndCompression) {
    // The accented letter takes two UTF-8 bytes, making six in total, which fill eight Base64
    // characters without padding.
    EXPECT_EQ(OrvFormatUtils::Base64Encode("héllo"), "aMOpbGxv");
    EXPECT_EQ(OrvFormatUtils::Base64Decode("aMOpbGxv"), "héllo");
    // Unlike the plain Base64Decode, which returns an empty optional, this helper throws on bad
    // text.
    EXPECT_THROW((void)OrvFormatUtils::Base64Decode("not base64!"), std::invalid_argument);

    {
        // The inner block ends this capture before the second one below begins, so each line count
        // belongs to one call.
        engine::LogCapture capture;
        EXPECT_EQ(OrvFormatUtils::CompressString("abc"), "abc");
        ASSERT_EQ(capture.Lines().size(), 3u);
        EXPECT_EQ(capture.Lines()[0].text, "Compressing string with length: 3");
        EXPECT_TRUE(capture.Lines()[1].text.starts_with("Compressed string length: "));
        EXPECT_EQ(capture.Lines()[2].text, "Couldn't compress, returning original string");
    }
    std::string repetitive;
    for (int i = 0; i < 200; ++i) repetitive += "room-tidy ";
    engine::LogCapture capture;
    const std::string compressed = OrvFormatUtils::CompressString(repetitive);
    EXPECT_LT(compressed.size(), repetitive.size());
    EXPECT_EQ(capture.Lines().size(), 2u);
    const auto gz = Base64Decode(compressed);
    ASSERT_TRUE(gz);
    // A gzip stream has at least a 10-byte header and an 8-byte trailer, and opens with the bytes
    // 1f 8b.
    ASSERT_GE(gz->size(), 18u);
    EXPECT_EQ(static_cast<unsigned char>((*gz)[0]), 0x1f);
    EXPECT_EQ(static_cast<unsigned char>((*gz)[1]), 0x8b);
    EXPECT_EQ(Gunzip(*gz), repetitive);
}

TEST(OrvColorFormat, HexTextsAndDigits) {
    const std::pair<engine::Color, const char*> hex[] = {
        {{1, 1, 1, 1}, "FEFEFE"}, {{0.5f, 0, 0, 1}, "7F0000"}, {{0, 0, 0, 0}, "000000"}, {{-0.5f, 2, 0.25f, 1}, "FFFC3F"}};
    for (const auto& [colour, text] : hex) EXPECT_EQ(ext::ToHex(colour), text) << text;
    EXPECT_EQ(ext::ToHex({0.25f, 0, 0, 1}), "3F0000") << "63.5 mod 16 = 15.5 rounds to the even 16, written F";

    // White is written as FE per channel, so it reads back as 254/255 and not 1. The six digits
    // carry no alpha, which comes back as 1.
    const engine::Color back = ext::ToColor(ext::ToHex(engine::Color::white()));
    EXPECT_FLOAT_EQ(back.r, 254.f / 255.f);
    EXPECT_EQ(back.a, 1.f);
    const engine::Color parsed = OrvColorUtils::HexToRGB("ff8000");
    EXPECT_FLOAT_EQ(parsed.r, 1.f);
    EXPECT_FLOAT_EQ(parsed.g, 128.f / 255.f);
    EXPECT_FLOAT_EQ(parsed.b, 0.f);
    EXPECT_LT(ext::ToColor("zz0000").r, 0.f) << "a non-hex digit counts as -1";

    EXPECT_EQ(OrvColorUtils::GetHex(16), 'F');
    EXPECT_EQ(OrvColorUtils::GetHex(-1), 'F');
    EXPECT_EQ(OrvColorUtils::GetHex(10), 'A');
    EXPECT_EQ(OrvColorUtils::HexToInt('g'), -1);
    EXPECT_EQ(OrvColorUtils::HexToInt('b'), 11);
    EXPECT_EQ(OrvColorUtils::HexToInt('7'), 7);
}

TEST(OrvColorFormat, TintsWorkInHueSaturationValue) {
    // In HSV this has saturation 0.5 and value 0.5. Tinting takes only the hue of blue, 2/3,
    // giving about (0.25, 0.25, 0.5) with the source's alpha.
    const engine::Color from{0.5f, 0.25f, 0.25f, 0.4f};  // a muted red
    const engine::Color tinted = OrvColorUtils::TintColor(from, engine::Color::blue());
    float h, s, v, fh, fs, fv;
    engine::Color::RGBToHSV(tinted, h, s, v);
    engine::Color::RGBToHSV(from, fh, fs, fv);
    EXPECT_NEAR(h, 2.f / 3.f, 1e-4f);
    EXPECT_NEAR(s, fs, 1e-4f);
    EXPECT_NEAR(v, fv, 1e-4f);
    EXPECT_EQ(tinted.a, 0.4f);

    // The amount is held to 0 to 1: -1 leaves the colour as it was and 2 acts as a full tint.
    const engine::Color none = OrvColorUtils::TintColorPerc(from, engine::Color::blue(), -1);
    EXPECT_NEAR(none.r, from.r, 1e-4f);
    const engine::Color full = OrvColorUtils::TintColorPerc(engine::Color::red(), engine::Color::blue(), 2);
    EXPECT_NEAR(full.b, 1.f, 1e-4f);
    EXPECT_NEAR(full.r, 0.f, 1e-4f);
    EXPECT_EQ(full.a, 1.f);
}

TEST(OrvColorFormat, RandomColourDrawsOneFullChannel) {
    engine::testing::World world;
    // The first draw selects the channel, 1 being green, and the other three fill red, green and
    // blue. Only green's 0.9 lies in the requested 0.5 to 1.
    engine::Random::Script({1, 0.1, 0.9, 0.2});
    const engine::Color c = ext::Random(engine::Color(0, 0, 0, 0.3f), 0.5f, 1.f);
    EXPECT_FLOAT_EQ(c.r, 0.1f);
    EXPECT_FLOAT_EQ(c.g, 0.9f);
    EXPECT_FLOAT_EQ(c.b, 0.2f);
    EXPECT_FLOAT_EQ(c.a, 0.3f);
}

}  // namespace
}  // namespace game
