/*
 * Checks which font face the library picks for a character and how faces cache their rasterized
 * glyphs. Each choice depends on the character, on the language's Han forms and, for characters
 * with no script of their own, on the face used just before. The tests go through
 * FontLibrary::Default() and compare face pointers or family names, so they need the Noto families
 * installed.
 */
#include "engine/text/FontLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace engine {
namespace {

std::string FamilyFor(char32_t c, HanForms han = HanForms::Chinese,
                      const FontFace* previous = nullptr) {
    // A null face becomes "(none)", so a missing font shows up as a readable mismatch and is never
    // dereferenced.
    const FontFace* face = FontLibrary::Default().FaceFor(c, previous, han);
    return face ? face->family() : "(none)";
}

TEST(FontLibrary, TheChainCoversTheScriptsOfEveryLanguageTheGameShips) {
    // The character 0x8A9E appears three times with only the Han forms changed, so its family has
    // to come from that argument and not from the code point alone.
    const struct {
        char32_t character;
        HanForms han;
        const char* family;
    } cases[] = {
        {U'A', HanForms::Chinese, "Noto Sans"},
        {0x0416, HanForms::Chinese, "Noto Sans"},         // Cyrillic Zhe
        {0x1EC7, HanForms::Chinese, "Noto Sans"},         // Vietnamese e with circumflex and dot
        {0x0639, HanForms::Chinese, "Noto Sans Arabic"},  // ain
        {0x0E01, HanForms::Chinese, "Noto Sans Thai"},    // ko kai
        {0x8A9E, HanForms::Chinese, "Noto Sans CJK SC"},  // a Han character, by language
        {0x8A9E, HanForms::Japanese, "Noto Sans CJK JP"},
        {0x8A9E, HanForms::Korean, "Noto Sans CJK KR"},
        {0x3042, HanForms::Japanese, "Noto Sans CJK JP"},  // hiragana a
        {0xD55C, HanForms::Korean, "Noto Sans CJK KR"},    // hangul han
    };
    for (const auto& c : cases)
        EXPECT_EQ(FamilyFor(c.character, c.han), c.family) << std::hex << static_cast<uint32_t>(c.character);
}

TEST(FontLibrary, CharactersWithoutAScriptStayInTheFaceBeforeThem) {
    FontLibrary& fonts = FontLibrary::Default();
    FontFace* arabic = fonts.FaceFor(0x0639, nullptr, HanForms::Chinese);
    FontFace* thai = fonts.FaceFor(0x0E01, nullptr, HanForms::Chinese);
    // Pointers are compared, not family names: a run of text stays whole only if the very same
    // face comes back.
    EXPECT_EQ(fonts.FaceFor(U' ', arabic, HanForms::Chinese), arabic);
    EXPECT_EQ(fonts.FaceFor(U' ', thai, HanForms::Chinese), thai);
    EXPECT_EQ(fonts.FaceFor(0x064E, arabic, HanForms::Chinese), arabic) << "a fatha mark";
    EXPECT_EQ(FamilyFor(U' '), "Noto Sans") << "with nothing before it, the first face";
    EXPECT_EQ(fonts.FaceFor(U'A', arabic, HanForms::Chinese)->family(), "Noto Sans")
        << "a letter goes by its own script";
}

TEST(FontLibrary, ACharacterTheChainLacksComesFromAnyInstalledFontThatHasIt) {
    FontLibrary& fonts = FontLibrary::Default();
    const char32_t ka = 0x0915;  // Devanagari: not a script of the game's languages
    // If a face of the chain had this character, the search beyond the chain would not be
    // exercised, so the test stops here.
    for (const FontFace* face : fonts.chain()) ASSERT_FALSE(face->HasGlyph(ka)) << face->family();
    const FontFace* face = fonts.FaceFor(ka, nullptr, HanForms::Chinese);
    ASSERT_NE(face, nullptr);
    // This tells a real find from the first face, which is also what comes back when no font has
    // the character.
    EXPECT_TRUE(face->HasGlyph(ka));
    EXPECT_EQ(std::find(fonts.chain().begin(), fonts.chain().end(), face), fonts.chain().end());
    EXPECT_EQ(fonts.FaceFor(ka, nullptr, HanForms::Chinese), face) << "the answer is kept";
    EXPECT_EQ(fonts.FaceFor(U'!', face, HanForms::Chinese), face) << "it keeps its punctuation";

    // Unassigned: no font has it, so the first face draws its missing-glyph box.
    EXPECT_EQ(fonts.FaceFor(0x0378, nullptr, HanForms::Chinese), fonts.primary());
}

TEST(FontLibrary, GlyphsAreRasterizedOncePerFaceAndSize) {
    FontLibrary& fonts = FontLibrary::Default();
    FontFace* face = fonts.primary();
    ASSERT_NE(face, nullptr);
    const uint32_t glyph = 40;  // some glyph of the face
    // Counts are taken relative to this value, since glyphs may already have been rasterized
    // through the same library.
    const size_t before = fonts.rasterizedCount();
    const GlyphBitmap& first = face->Glyph(glyph, 37, fonts.atlas());
    EXPECT_EQ(fonts.rasterizedCount(), before + 1);
    const GlyphBitmap& again = face->Glyph(glyph, 37, fonts.atlas());
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(fonts.rasterizedCount(), before + 1);
    const GlyphBitmap& larger = face->Glyph(glyph, 74, fonts.atlas());
    EXPECT_EQ(fonts.rasterizedCount(), before + 2);
    // The first bitmap is read again after another size was added, so references from Glyph must
    // survive the cache growing. The tolerance covers rounding to whole pixels: a height of 27
    // allows 52 to 56.
    EXPECT_NEAR(larger.height, 2 * first.height, 2) << "twice the size, twice as tall";
    EXPECT_NE(larger.slot.uv, first.slot.uv);
}

}  // namespace
}  // namespace engine
