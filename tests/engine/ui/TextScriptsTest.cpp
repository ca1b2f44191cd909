// Texts in the scripts of the game's languages: direction, joining, marks, wrapping and UTF-8.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TextTestSupport.h"
#include "engine/core/Utf8.h"

namespace engine::test {
namespace {

// The em in layout units; the tests give tolerances and wrapping widths as fractions or multiples
// of it.
constexpr int kSize = 40;

// A glyph's character is its index in the decoded text, not a code point, which lets the tests
// compare visual order with written order.
std::vector<uint32_t> Characters(const TextLayoutResult& layout) {
    std::vector<uint32_t> out;
    for (const LaidOutGlyph& g : layout.glyphs) out.push_back(g.character);
    return out;
}

// The glyphs' characters from left to right.
std::vector<uint32_t> LeftToRight(TextLayoutResult layout) {
    // Sorts the by-value copy by horizontal centre alone. Height is ignored, so the layout must
    // hold a single line, or the lines would interleave.
    std::sort(layout.glyphs.begin(), layout.glyphs.end(),
              [](const LaidOutGlyph& a, const LaidOutGlyph& b) { return CentreX(a) < CentreX(b); });
    return Characters(layout);
}

// Glyph 0 is the box drawn when no font has the character.
bool AnyMissing(const TextLayoutResult& layout) {
    for (const LaidOutGlyph& g : layout.glyphs)
        if (g.glyph == 0) return true;
    return false;
}

TEST(TextScripts, ArabicRunsRightToLeftWithItsLettersJoined) {
    const TextLayoutResult word = LaidOut("عربي");  // ain, reh, beh, yeh
    ASSERT_EQ(word.glyphs.size(), 4u);
    EXPECT_FALSE(AnyMissing(word));
    EXPECT_EQ(LeftToRight(word), (std::vector<uint32_t>{3, 2, 1, 0})) << "the first letter is rightmost";
    // The same letter with no neighbours takes its isolated form, to compare with the joined one.
    const TextLayoutResult alone = LaidOut("ع");
    ASSERT_EQ(alone.glyphs.size(), 1u);
    // Looked up by character index, so the test does not depend on the order in which the layout
    // lists its glyphs.
    uint32_t initialAin = 0;
    for (const LaidOutGlyph& g : word.glyphs)
        if (g.character == 0) initialAin = g.glyph;
    EXPECT_NE(initialAin, alone.glyphs[0].glyph) << "a joined letter takes its initial form";
}

TEST(TextScripts, EachParagraphTakesItsDirectionFromItsFirstStrongLetter) {
    const struct {
        const char* text;
        // Indices into the text as written. Spaces and the line break take an index but draw no
        // glyph, so 2 and 5 are absent from the first case.
        std::vector<uint32_t> leftToRight;
    } cases[] = {
        // Left to right with an Arabic word inside: the word alone turns.
        {"ab عر cd", {0, 1, 4, 3, 6, 7}},
        // Right to left with a Latin word inside: the Latin word keeps its order, at the left.
        {"عر ab", {3, 4, 1, 0}},
        // Digits inside Arabic read left to right.
        {"عر 12", {3, 4, 1, 0}},
        // A second paragraph decides for itself.
        {"ab\nعر", {0, 1, 4, 3}},
    };
    for (const auto& c : cases) {
        const TextLayoutResult layout = LaidOut(c.text);
        EXPECT_FALSE(AnyMissing(layout)) << c.text;
        std::vector<uint32_t> order;
        if (std::string(c.text).find('\n') != std::string::npos) {
            // Lines in order, each left to right.
            TextLayoutResult first = layout, second = layout;
            // In the one text with a line break, the break is character 2: indices below it belong
            // to the first line, 3 and 4 to the second.
            std::erase_if(first.glyphs, [](const LaidOutGlyph& g) { return g.character > 2; });
            std::erase_if(second.glyphs, [](const LaidOutGlyph& g) { return g.character <= 2; });
            order = LeftToRight(first);
            for (uint32_t k : LeftToRight(second)) order.push_back(k);
        } else {
            order = LeftToRight(layout);
        }
        EXPECT_EQ(order, c.leftToRight) << c.text;
    }
}

// Measured on one unbounded line; dividing by kSize gives ems.
float Width(const std::string& text) {
    return LaidOut(text, kSize).width;
}

TEST(TextScripts, MarksSitOnTheirLettersWithoutAdvancing) {
    // Thai: no with sara ii and mai tho; Vietnamese, composed and as letters with marks.
    EXPECT_NEAR(Width("นี้"), Width("น"), 0.02f * kSize);
    // The letter and its two marks each keep a glyph, although the width is that of the letter
    // alone.
    EXPECT_EQ(LaidOut("นี้").glyphs.size(), 3u);
    // The escapes spell the marks as characters of their own. Both spellings must come out equally
    // wide to within 0.05 em, which is 2 units at this size.
    const std::string composed = "Tiếng Việt", decomposed = "Tie\xCC\x82\xCC\x81ng Vie\xCC\xA3\xCC\x82t";
    EXPECT_FALSE(AnyMissing(LaidOut(composed)));
    EXPECT_FALSE(AnyMissing(LaidOut(decomposed)));
    EXPECT_NEAR(Width(decomposed), Width(composed), 0.05f * kSize);
}

// The characters of each line, top line first.
std::vector<std::u32string> Lines(const std::string& text, float widthInEms) {
    const TextLayoutResult layout = LaidOut(text, kSize, widthInEms * kSize);
    std::u32string characters;
    // DecodeUtf8 moves i past the character it reads, so the loop has no step of its own.
    for (size_t i = 0; i < text.size();) characters.push_back(DecodeUtf8(text, i));
    std::vector<std::vector<LaidOutGlyph>> rows;
    for (const LaidOutGlyph& g : layout.glyphs) {
        const float centreY = (g.corners[0].y + g.corners[2].y) * 0.5f;
        const auto line = static_cast<size_t>(std::floor(-centreY / kSize));
        // Glyphs need not arrive line by line, so the rows grow to the highest line seen so far.
        if (rows.size() <= line) rows.resize(line + 1);
        rows[line].push_back(g);
    }
    std::vector<std::u32string> lines;
    for (auto& row : rows) {
        // Puts a line back into written order, whatever order its glyphs were laid out in.
        std::sort(row.begin(), row.end(), [](auto& a, auto& b) { return a.character < b.character; });
        std::u32string line;
        for (const LaidOutGlyph& g : row) line.push_back(characters[g.character]);
        lines.push_back(line);
    }
    return lines;
}

TEST(TextScripts, ChineseAndJapaneseWrapBetweenCharactersOthersBetweenWords) {
    const struct {
        const char* name;
        const char* text;
        // The half em to spare lets whole full-width characters fit and no more: 3.5 holds three
        // and 2.5 holds two. Where the next line would start with a full stop or small kana, the
        // character before it moves down as well, so the first line keeps only two.
        float widthInEms;
        std::vector<std::u32string> lines;
    } cases[] = {
        {"Chinese", "新关卡即将推出", 3.5f, {U"新关卡", U"即将推", U"出"}},
        {"Japanese", "新しいレベル", 2.5f, {U"新し", U"いレ", U"ベル"}},
        {"no full stop starts a line", "日本語。日本", 3.5f, {U"日本", U"語。日", U"本"}},
        {"no small kana starts a line", "あいうぇお", 3.5f, {U"あい", U"うぇお"}},
        {"no line ends on an opening bracket", "あいう「え」", 3.5f, {U"あいう", U"「え」"}},
        {"Korean keeps its words", "새로운 레벨이 곧", 4.5f, {U"새로운", U"레벨이 곧"}},
    };
    for (const auto& c : cases) {
        std::vector<std::u32string> expected;
        for (const std::u32string& line : c.lines) {
            // Lines() is built from drawn glyphs, so the spaces must go from the expected text as
            // well.
            std::u32string visible;
            for (char32_t ch : line)
                if (ch != U' ') visible.push_back(ch);  // spaces draw no glyph
            expected.push_back(visible);
        }
        EXPECT_EQ(Lines(c.text, c.widthInEms), expected) << c.name;
    }
    // The wider half of the text plus a hundredth of an em, so that rounding cannot push a line
    // that just fits over the edge.
    const float twoWords = std::max(Width("New levels"), Width("coming soon")) / kSize + 0.01f;
    EXPECT_EQ(Lines("New levels coming soon", twoWords),
              (std::vector<std::u32string>{U"Newlevels", U"comingsoon"}))
        << "Latin wraps at spaces";
    // Room for three letters and no space to break at, so seven split into 3, 3 and 1.
    EXPECT_EQ(Lines("MMMMMMM", Width("MMM") / kSize + 0.01f),
              (std::vector<std::u32string>{U"MMM", U"MMM", U"M"}))
        << "a word longer than a line breaks inside";
}

TEST(TextScripts, MalformedUtf8DrawsTheReplacementCharacterAndKeepsTheRest) {
    const TextLayoutResult replacement = LaidOut("\xEF\xBF\xBD");
    ASSERT_EQ(replacement.glyphs.size(), 1u);
    // The cases below recognise a replacement by this glyph. It must not be 0, or a character
    // missing from the font would pass for one.
    const uint32_t box = replacement.glyphs[0].glyph;
    EXPECT_NE(box, 0u) << "the font has the replacement character";
    const struct {
        // Some literals are split because a following b or c is a hex digit and would be read as
        // part of the escape.
        std::string text;
        // A sequence cut short gives one replacement for its bytes, as in the second and last
        // cases, while in the third each of the two bytes gives its own.
        std::vector<bool> replaced;  // per glyph
    } cases[] = {
        {"a\xFF" "b", {false, true, false}},
        {"a\xE2\x82" "b", {false, true, false}},
        {"\xC0\xAF" "z", {true, true, false}},
        {"ok\xF0\x9F", {false, false, true}},
    };
    for (const auto& c : cases) {
        const TextLayoutResult layout = LaidOut(c.text);
        // Stops the test on a mismatch, since the loop indexes both lists together.
        ASSERT_EQ(layout.glyphs.size(), c.replaced.size()) << ::testing::PrintToString(c.text);
        for (size_t i = 0; i < layout.glyphs.size(); ++i)
            EXPECT_EQ(layout.glyphs[i].glyph == box, c.replaced[i]) << i;
    }
    EXPECT_EQ(LaidOut("a\rb\x01" "c").glyphs.size(), 3u) << "control characters draw nothing";
}

}  // namespace
}  // namespace engine::test
