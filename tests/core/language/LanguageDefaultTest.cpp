/*
 * Runs LanguageDefault through its first frame and checks which locale it selects and what it
 * leaves under the pref keySetLanguage. On a first run the system language is turned into a
 * position in the locale list and stored; on later runs the stored position wins. A stored value
 * that names no locale falls back to en-GB and is logged. The pref or the device language has to
 * be set before RunLanguageDefault, since the component acts within that step.
 */
#include "core/language/LanguageDefault.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/object/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"
#include "platform/core/Services.h"
#include "platform/testing/FakeDevice.h"

namespace game {
namespace {

using engine::SystemLanguage;
using engine::testing::World;

engine::AppConfig WithLanguage(SystemLanguage language) {
    engine::AppConfig config;
    config.systemLanguage = language;
    return config;
}

// A scene object carrying the component, stepped through its first frame.
void RunLanguageDefault(World& world) {
    engine::GameObject::Create("Language")->AddComponent<LanguageDefault>();
    world.Step();
}

std::string Selected() { return engine::LocalizationSettings::SelectedLocale().code; }

struct FirstRunCase {
    SystemLanguage language;
    int32_t position;
    const char* code;
};

class LanguageDefaultFirstRun : public ::testing::TestWithParam<FirstRunCase> {};

TEST_P(LanguageDefaultFirstRun, SelectsAndStoresThePositionOfTheSystemLanguage) {
    World world(WithLanguage(GetParam().language));
    RunLanguageDefault(world);
    EXPECT_EQ(Selected(), GetParam().code);
    // -1 as the default tells a missing key from position 0, which is Arabic.
    EXPECT_EQ(engine::Prefs::GetInt("keySetLanguage", -1), GetParam().position);
    // Saved at once: a crash right after the first frame keeps the choice.
    engine::Prefs::Close(false);
    ASSERT_TRUE(engine::Prefs::Open(world.dataFolder()));
    EXPECT_EQ(engine::Prefs::GetInt("keySetLanguage", -1), GetParam().position);
}

// Hindi and Greek have no position of their own and land on 2, English. Traditional Chinese shares
// position 1 and selects zh-Hans.
INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageDefaultFirstRun,
    ::testing::Values(FirstRunCase{SystemLanguage::Portuguese, 9, "pt"},
                      FirstRunCase{SystemLanguage::Hindi, 2, "en-GB"},
                      FirstRunCase{SystemLanguage::Greek, 2, "en-GB"},
                      FirstRunCase{SystemLanguage::Arabic, 0, "ar"},
                      FirstRunCase{SystemLanguage::ChineseTraditional, 1, "zh-Hans"},
                      FirstRunCase{SystemLanguage::Vietnamese, 13, "vi"}));

TEST(LanguageDefault, TheFirstRunTableCoversEveryTranslatedLanguage) {
    // Calls the mapping directly, without a World. The three Chinese values share position 1, and
    // Dutch and Unknown take the English position 2.
    const std::pair<SystemLanguage, int32_t> table[] = {
        {SystemLanguage::Arabic, 0},     {SystemLanguage::Chinese, 1},     {SystemLanguage::ChineseSimplified, 1},
        {SystemLanguage::ChineseTraditional, 1}, {SystemLanguage::English, 2}, {SystemLanguage::French, 3},
        {SystemLanguage::German, 4},     {SystemLanguage::Indonesian, 5},  {SystemLanguage::Italian, 6},
        {SystemLanguage::Japanese, 7},   {SystemLanguage::Korean, 8},      {SystemLanguage::Portuguese, 9},
        {SystemLanguage::Russian, 10},   {SystemLanguage::Spanish, 11},    {SystemLanguage::Thai, 12},
        {SystemLanguage::Vietnamese, 13}, {SystemLanguage::Dutch, 2},      {SystemLanguage::Unknown, 2},
    };
    for (const auto& [language, position] : table)
        EXPECT_EQ(LanguageDefault::LocalePositionFor(language), position) << engine::ToString(language);
}

TEST(LanguageDefault, ASecondRunUsesTheStoredPositionWhateverThePhoneSaysNow) {
    World world(WithLanguage(SystemLanguage::Portuguese));
    RunLanguageDefault(world);
    // Restart starts the app again with its prefs kept. The device now says Japanese, position 7,
    // so a result of 9 can come only from the stored value.
    world.Restart();
    auto& device = platform::Services::Install<platform::testing::FakeDevice>();
    device.SetSystemLanguage(SystemLanguage::Japanese);
    RunLanguageDefault(world);
    EXPECT_EQ(Selected(), "pt");
    EXPECT_EQ(engine::Prefs::GetInt("keySetLanguage", -1), 9);
}

TEST(LanguageDefault, APositionWrittenByTheLanguagePanelIsSelected) {
    World world(WithLanguage(SystemLanguage::English));
    // Position 11 is Spanish. With the phone in English a first run would store 2, so "es" shows
    // that the stored value was read.
    engine::Prefs::SetInt("keySetLanguage", 11);
    RunLanguageDefault(world);
    EXPECT_EQ(Selected(), "es");
}

class LanguageDefaultStoredOutOfRange : public ::testing::TestWithParam<int32_t> {};

TEST_P(LanguageDefaultStoredOutOfRange, FallsBackToEnglishAndLeavesTheStoredValue) {
    World world(WithLanguage(SystemLanguage::French));
    // With German at position 4 selected beforehand and the phone in French, en-GB can come only
    // from the fallback, neither from a selection left alone nor from a first run.
    engine::LocalizationSettings::SetSelectedLocale(*engine::LocalizationSettings::AvailableLocales().LocaleAt(4));
    engine::Prefs::SetInt("keySetLanguage", GetParam());
    engine::LogCapture log;
    RunLanguageDefault(world);
    EXPECT_EQ(Selected(), "en-GB");
    EXPECT_EQ(engine::Prefs::GetInt("keySetLanguage"), GetParam());
    EXPECT_EQ(log.CountContaining("no locale at stored position " + std::to_string(GetParam())), 1u);
}

// The positions run from 0 to 13, so 14 is the first one past the end and -1 the last one before
// the start.
INSTANTIATE_TEST_SUITE_P(Positions, LanguageDefaultStoredOutOfRange, ::testing::Values(14, -1, 1000));

TEST(LanguageDefault, AStoredValueThatIsNotAWholeNumberFallsBackToEnglishWithOneWarning) {
    // The string "3" is refused too, although it reads as a number: the value has to be stored as
    // an int. The float 3.5 is not cut to 3, which would select French.
    const std::function<void()> stores[] = {
        [] { engine::Prefs::SetString("keySetLanguage", "abc"); },
        [] { engine::Prefs::SetString("keySetLanguage", "3"); },
        [] { engine::Prefs::SetString("keySetLanguage", ""); },
        [] { engine::Prefs::SetFloat("keySetLanguage", 3.5f); },
    };
    for (size_t i = 0; i < std::size(stores); ++i) {
        SCOPED_TRACE(i);
        World world(WithLanguage(SystemLanguage::French));
        stores[i]();
        // Capturing starts after the pref is written, so the single warning counted comes from the
        // component's run.
        engine::LogCapture log;
        RunLanguageDefault(world);
        EXPECT_EQ(Selected(), "en-GB");
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 1u);
        EXPECT_TRUE(log.Contains("keySetLanguage"));
    }
}

}  // namespace
}  // namespace game
