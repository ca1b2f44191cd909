/*
 * Builds one panel per language, with the language's name over a sample line in that language.
 * Names and locales are paired by index, so kLanguageNames must keep the order of the available
 * locales; the shorter list ends the loop.
 */
#include "content/scenes/LanguageNamesScene.h"

#include <memory>
#include <string>

#include "content/LanguageNames.h"
#include "content/scenes/SceneCamera.h"
#include "content/scenes/UiBuild.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/localization/StringTable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::content {
namespace {

constexpr float kRowPitch = 130;
constexpr engine::Color kInk(0.3f, 0.18f, 0.08f);

// A line of the locale's own table; empty when the table cannot be read (that is logged).
std::string SampleLine(const engine::Locale& locale) {
    // The table is freed on return, so the text is handed back as a string of its own. A missing
    // key gives an empty line, just as a missing table does.
    const std::unique_ptr<engine::StringTable> table =
        engine::LocalizationSettings::ReadStringTable(locale.code);
    const engine::StringTableEntry* entry = table ? table->GetEntry("key_levelsoon") : nullptr;
    return entry ? entry->LocalizedValue() : std::string();
}

}  // namespace

void BuildLanguageNamesScene() {
    BuildSceneCamera("Camera", engine::Color(0.7f, 0.85f, 0.95f), true);
    engine::Canvas* canvas = ScreenCanvas("LanguageCanvas", 0);
    const auto& locales = engine::LocalizationSettings::AvailableLocales().Locales();
    for (size_t i = 0; i < kLanguageNames.size() && i < locales.size(); ++i) {
        // Centres fourteen rows: 6.5 is half of 13, so row 0 sits at 845 and row 13 at -845.
        const float y = kRowPitch * (6.5f - static_cast<float>(i));
        engine::Image* row = ImageNode(locales[i].code, canvas->transform(),
                                       {.position = {0, y}, .size = {1000, kRowPitch - 10}},
                                       "spr-popup-panel");
        TextNode("Name", row->transform(), {.position = {0, 22}, .size = {980, 64}},
                 std::string(kLanguageNames[i]), 56, kInk);
        TextNode("Sample", row->transform(), {.position = {0, -34}, .size = {980, 40}},
                 SampleLine(locales[i]), 28, kInk);
    }
}

}  // namespace game::content
