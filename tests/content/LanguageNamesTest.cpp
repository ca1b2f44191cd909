/*
 * Checks that the language names can be read by the people who speak those languages. The first
 * test lays out each name by itself and inspects the glyphs: none missing, none too wide, and
 * Arabic running from right to left. The second loads the sheet scene in the game, counts its
 * texts and then looks for dark pixels in the captured frame, row by row.
 */
#include "content/LanguageNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/localization/LocalizationSettings.h"
#include "engine/object/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "tests/content/GameHarness.h"

namespace game {
namespace {

using testing::GameHarness;

// Lays the text out at size 56, centred in a box 980 wide and 64 high around the origin: x runs
// from -490 to 490 and y from -32 to 32.
engine::TextLayoutResult OneLine(std::string_view text) {
    engine::TextSettings settings;
    settings.fontSize = 56;
    settings.alignment = engine::TextAnchor::MiddleCenter;
    engine::TextLayoutResult layout;
    engine::LayOutText(std::string(text), settings, {-490, -32, 980, 64}, layout);
    return layout;
}

TEST(LanguageNames, EveryLanguagesOwnNameDrawsWithoutAMissingGlyphAndArabicRunsRightToLeft) {
    engine::testing::World world;
    const auto& locales = engine::LocalizationSettings::AvailableLocales().Locales();
    // Names and locales are paired by index, so a difference in length has to stop the test before
    // the loop.
    ASSERT_EQ(content::kLanguageNames.size(), locales.size());
    for (size_t i = 0; i < locales.size(); ++i) {
        const engine::TextLayoutResult layout = OneLine(content::kLanguageNames[i]);
        // Without this an empty layout would pass, as the loop over its glyphs would check
        // nothing.
        ASSERT_FALSE(layout.glyphs.empty()) << locales[i].code;
        for (const engine::LaidOutGlyph& glyph : layout.glyphs)
            EXPECT_NE(glyph.glyph, 0u) << locales[i].code << ": a missing-glyph box";
        EXPECT_LE(layout.width, 980) << locales[i].code << " fits its line";
    }
    ASSERT_EQ(locales[0].code, "ar");
    const engine::TextLayoutResult arabic = OneLine(content::kLanguageNames[0]);
    for (size_t g = 1; g < arabic.glyphs.size(); ++g) {
        const auto& earlier = arabic.glyphs[g - 1];
        const auto& later = arabic.glyphs[g];
        // Glyphs come left to right; the characters they draw run the other way.
        EXPECT_LT(earlier.corners[0].x, later.corners[0].x);
        // Equal indices are allowed, since one character can be drawn with more than one glyph.
        EXPECT_GE(earlier.character, later.character);
    }
    // Characters count from 0, so 6 is the last of seven.
    EXPECT_EQ(arabic.glyphs.front().character, 6u) << "the leftmost glyph is the last letter";
    EXPECT_EQ(arabic.glyphs.back().character, 0u) << "the first letter is rightmost";
}

TEST(LanguageNames, TheSheetShowsEachNameOverALineOfItsOwnTable) {
    GameHarness game;
    game.world.LoadScene(content::kLanguageNamesScene);
    game.world.Step();
    size_t names = 0, samples = 0;
    for (engine::Text* text : engine::GameObject::FindObjectsOfType<engine::Text>()) {
        if (text->gameObject()->name() == "Name") {
            ++names;
            EXPECT_NE(std::find(content::kLanguageNames.begin(), content::kLanguageNames.end(), text->text),
                      content::kLanguageNames.end());
        } else if (text->gameObject()->name() == "Sample") {
            ++samples;
            EXPECT_FALSE(text->text.empty()) << "every locale's table was read";
        }
    }
    EXPECT_EQ(names, 14u);
    EXPECT_EQ(samples, 14u);
    // Every row's name is drawn in ink on its panel.
    const engine::RgbaImage& frame = engine::RenderSystem::Current().Capture();
    for (int row = 0; row < 14; ++row) {
        // Rows lie 130 pixels apart around y = 960: row 0 gives 960 + 845 + 22 = 1827, row 13
        // gives 960 - 845 + 22 = 137.
        const int centreY = 960 + static_cast<int>(130 * (6.5f - static_cast<float>(row))) + 22;
        size_t ink = 0;
        for (int y = centreY - 30; y < centreY + 30; ++y)
            for (int x = 50; x < 1030; ++x) {
                const engine::Color32 p = frame.Get(x, y);
                // Counts dark pixels as ink. The band searched is 980 by 60, or 58800 pixels, of
                // which more than 300 must be dark.
                if (p.r < 110 && p.g < 80 && p.b < 50) ++ink;
            }
        EXPECT_GT(ink, 300u) << "row " << row;
    }
}

}  // namespace
}  // namespace game
