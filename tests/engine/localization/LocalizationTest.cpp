/*
 * Covers the path from a table and key to the text shown: the list of locales, the selected one,
 * the string table read from that locale's JSON file, and the filling in of arguments.
 * LocalizationSettings holds the selection and the strings folder as state of the running App, so
 * the tests create a World before using it and expect defaults again in the next one. Failed
 * lookups give a fallback text and a log entry, which LogCapture counts. FormatArguments and
 * ToFormatArgument are tested alone, without a World.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/localization/LocalizedString.h"
#include "engine/localization/StringFormat.h"
#include "engine/testing/TempDir.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::TempDir;
using testing::World;
constexpr std::string_view kTable = LocalizationSettings::kStringTableName;

// The temporary stream is closed at the end of the statement, so the file is complete before a
// test reads it. Binary mode keeps the bytes as given.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// ASSERT_NE leaves only this helper, not the test that called it. With an unknown code the null is
// not dereferenced, the failure is recorded, and the test goes on in the old locale.
void Select(std::string_view code) {
    const Locale* locale = LocalizationSettings::AvailableLocales().GetLocale(code);
    ASSERT_NE(locale, nullptr) << code;
    LocalizationSettings::SetSelectedLocale(*locale);
}

// The order is part of the contract, because LocaleAt and IndexOf work by position: en-GB is 2 and
// Portuguese is 9. With fourteen entries, 14 is the first index past the end; it gives null, as -1
// does.
TEST(Localization, FourteenLocalesInTheStoredOrder) {
    World world;
    const LocalesProvider& available = LocalizationSettings::AvailableLocales();
    std::vector<std::string> codes;
    for (const Locale& locale : available.Locales()) codes.push_back(locale.code);
    EXPECT_EQ(codes, (std::vector<std::string>{"ar", "zh-Hans", "en-GB", "fr", "de", "id", "it",
                                               "ja", "ko", "pt", "ru", "es", "th", "vi"}));
    EXPECT_EQ(available.LocaleAt(9)->name, "Portuguese");
    EXPECT_EQ(available.LocaleAt(14), nullptr);
    EXPECT_EQ(available.LocaleAt(-1), nullptr);
    EXPECT_EQ(available.GetLocale("xx"), nullptr);
    EXPECT_EQ(available.IndexOf(*available.GetLocale("en-GB")), 2);
    EXPECT_EQ(available.IndexOf(Locale{"xx", "Nowhere"}), -1);
}

// The inner scope ends the first App with Japanese selected, so the second one would show "ja" if
// the selection outlived its App.
TEST(Localization, EnglishIsSelectedUntilAnotherIsAndANewAppSelectsItAgain) {
    {
        World world;
        EXPECT_EQ(LocalizationSettings::SelectedLocale().code, "en-GB");
        Select("ja");
        EXPECT_EQ(LocalizationSettings::SelectedLocale().code, "ja");
    }
    World world;
    EXPECT_EQ(LocalizationSettings::SelectedLocale().code, "en-GB");
}

TEST(Localization, SelectingALocaleThatIsNotAvailableThrows) {
    World world;
    EXPECT_THROW(LocalizationSettings::SetSelectedLocale(Locale{"xx", "Nowhere"}),
                 std::invalid_argument);
    // The refused call must leave the earlier selection in place.
    EXPECT_EQ(LocalizationSettings::SelectedLocale().code, "en-GB");
}

TEST(Localization, ListenersHearEveryChangeOfLocaleButNotASelectionOfTheSameOne) {
    World world;
    std::vector<std::string> heard;
    LocalizationSettings::SelectedLocaleChanged += [&](const Locale& l) {
        // Records both the locale passed in and the one selected at that moment. "fr/fr" therefore
        // shows that the selection is already changed when listeners run, so they can look up
        // texts at once.
        heard.push_back(l.code + "/" + LocalizationSettings::SelectedLocale().code);
    };
    Select("fr");
    Select("fr");
    Select("de");
    EXPECT_EQ(heard, (std::vector<std::string>{"fr/fr", "de/de"}));
}

// The placeholder sits where the translation needs it: German puts the number first, English and
// French put it last.
TEST(Localization, LookupsFollowTheSelectedLocale) {
    World world;
    struct Case {
        const char* code;
        const char* expected;
    };
    for (const Case c :
         {Case{"en-GB", "Claim x3"}, Case{"fr", "Récupérer x3"}, Case{"de", "x3 abholen"}}) {
        Select(c.code);
        EXPECT_EQ(LocalizationSettings::GetLocalizedString(kTable, "key_claimx", 3), c.expected);
    }
}

// Checks the shipped content rather than the code: a key that is missing, added or moved in one
// locale, an empty text, or a lost {0} fails under that locale's code.
TEST(Localization, EveryLocaleOfTheContentHasEveryEnglishKeyInTheSameOrder) {
    World world;
    LogCapture log;
    const StringTable* english = LocalizationSettings::GetStringTable(kTable);
    ASSERT_NE(english, nullptr);
    // The English keys are copied as strings before the loop switches locales, so the comparison
    // does not depend on the English table staying loaded.
    std::vector<std::string> keys;
    for (const StringTableEntry& e : english->Entries()) keys.push_back(e.Key());
    EXPECT_GE(keys.size(), 9u);
    for (const Locale& locale : LocalizationSettings::AvailableLocales().Locales()) {
        SCOPED_TRACE(locale.code);
        LocalizationSettings::SetSelectedLocale(locale);
        const StringTable* table = LocalizationSettings::GetStringTable(kTable);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->LocaleIdentifier(), locale.code);
        std::vector<std::string> localeKeys;
        for (const StringTableEntry& e : table->Entries()) {
            localeKeys.push_back(e.Key());
            EXPECT_FALSE(e.LocalizedValue().empty()) << e.Key();
        }
        EXPECT_EQ(localeKeys, keys);
        EXPECT_NE(table->GetEntry("key_claimx")->LocalizedValue().find("{0}"), std::string::npos);
    }
    EXPECT_EQ(log.Lines().size(), 0u);
}

// A call without arguments skips formatting, so the placeholder stays visible.
TEST(Localization, WithoutArgumentsATextIsReturnedAsAuthored) {
    World world;
    EXPECT_EQ(LocalizationSettings::GetLocalizedString(kTable, "key_claimx"), "Claim x{0}");
}

// Both lookups give the same fallback, with or without an argument, but only the first one warns;
// a label that asks again and again would otherwise flood the log.
TEST(Localization, AMissingEntryShowsAFallbackAndWarnsOncePerKey) {
    World world;
    LogCapture log;
    const std::string expected = "No translation found for 'key_nothing' in LocalizeTable";
    EXPECT_EQ(LocalizationSettings::GetLocalizedString(kTable, "key_nothing"), expected);
    EXPECT_EQ(LocalizationSettings::GetLocalizedString(kTable, "key_nothing", 1), expected);
    EXPECT_EQ(log.CountContaining("key_nothing"), 1u);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1u);
}

TEST(Localization, AnUnknownTableIsMissing) {
    World world;
    LogCapture log;
    EXPECT_EQ(LocalizationSettings::GetStringTable("OtherTable"), nullptr);
    EXPECT_EQ(LocalizationSettings::GetLocalizedString("OtherTable", "key_claimx"),
              "No translation found for 'key_claimx' in OtherTable");
    EXPECT_EQ(log.CountContaining("No string table 'OtherTable'"), 1u);
}

TEST(Localization, TablesComeFromTheStringsFolderAndAMissingFileIsLoggedOnce) {
    World world;
    TempDir folder;
    // The number under "n" is skipped with a log entry while the texts around it are kept. Three
    // of the four entries remain, and "x" moves up to index 2.
    Write(folder.Path() / "en-GB.json", R"({"b": "second", "a": "first", "n": 7, "x": "x{0}"})");
    LogCapture log;
    LocalizationSettings::SetStringsFolder(folder.Path());
    const StringTable* table = LocalizationSettings::GetStringTable(kTable);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->Entries().size(), 3u);
    EXPECT_EQ(table->Entries()[0].Key(), "b");  // authored order, not sorted
    EXPECT_EQ(table->Entries()[2].LocalizedValue(), "x{0}");
    EXPECT_EQ(log.CountContaining("the entry 'n' is not a text"), 1u);

    // The folder has no French file. The failure is remembered, so the second request returns null
    // again without another attempt being logged.
    Select("fr");
    EXPECT_EQ(LocalizationSettings::GetStringTable(kTable), nullptr);
    EXPECT_EQ(LocalizationSettings::GetStringTable(kTable), nullptr);
    EXPECT_EQ(log.CountContaining("cannot read"), 1u);
    EXPECT_EQ(LocalizationSettings::GetLocalizedString(kTable, "a"),
              "No translation found for 'a' in LocalizeTable");
}

// The first text is broken JSON and the second is valid JSON of the wrong shape, an array. Both
// are reported with the same message, once per file, hence 2.
TEST(Localization, AFileThatIsNotAnObjectOfTextsGivesNoTable) {
    World world;
    TempDir folder;
    Write(folder.Path() / "en-GB.json", "[1, 2");
    Write(folder.Path() / "fr.json", R"(["a", "b"])");
    LocalizationSettings::SetStringsFolder(folder.Path());
    LogCapture log;
    EXPECT_EQ(LocalizationSettings::GetStringTable(kTable), nullptr);
    Select("fr");
    EXPECT_EQ(LocalizationSettings::GetStringTable(kTable), nullptr);
    EXPECT_EQ(log.CountContaining("is not a JSON object of texts"), 2u);
}

TEST(Localization, ANewAppReadsFromTheDefaultFolderAgain) {
    // The lambda's World is gone when it returns; the path is returned by value and stays usable.
    const std::filesystem::path defaultFolder = [] {
        World world;
        return LocalizationSettings::StringsFolder();
    }();
    EXPECT_TRUE(std::filesystem::exists(defaultFolder / "en-GB.json")) << defaultFolder;
    {
        World world;
        LocalizationSettings::SetStringsFolder("/nowhere");
    }
    World world;
    EXPECT_EQ(LocalizationSettings::StringsFolder(), defaultFolder);
}

TEST(StringFormat, ReplacesNumberedPlaceholders) {
    struct Case {
        const char* text;
        std::vector<std::string> arguments;
        const char* expected;
    };
    // An index without an argument stays as written, as do braces that hold anything but digits.
    // {10} is read as one number, not as {1} and a 0. An argument that itself looks like a
    // placeholder is not expanded again, so "{1}" comes out unchanged.
    const Case cases[] = {
        {"{0} and {1}", {"a", "b"}, "a and b"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"x{2}", {"a"}, "x{2}"},
        {"{a} {} { 0} {0", {"z"}, "{a} {} { 0} {0"},
        {"{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
        {"no braces", {"a"}, "no braces"},
        {"{0}", {"{1}"}, "{1}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatArguments(c.text, c.arguments), c.expected) << c.text;
}

// Whole numbers lose their decimals even as doubles, and 0.1f is printed in its short form rather
// than with the digits it would gain as a double. Booleans are capitalised.
TEST(StringFormat, ArgumentsBecomeTextsAsTheGameShowsThem) {
    EXPECT_EQ(ToFormatArgument(2.5f), "2.5");
    EXPECT_EQ(ToFormatArgument(3.0), "3");
    EXPECT_EQ(ToFormatArgument(0.1f), "0.1");
    EXPECT_EQ(ToFormatArgument(-42), "-42");
    EXPECT_EQ(ToFormatArgument(true), "True");
    EXPECT_EQ(ToFormatArgument("text"), "text");
    EXPECT_EQ(ToFormatArgument(std::string("more")), "more");
}

TEST(LocalizedString, FetchesItsEntryWithItsArgumentsInTheSelectedLocale) {
    World world;
    LocalizedString label("LocalizeTable", "key_claimx");
    // The arguments stay with the string, so the 5 is filled in again after the switch to Spanish
    // without being set a second time.
    label.SetArguments(5);
    EXPECT_EQ(label.GetLocalizedString(), "Claim x5");
    Select("es");
    EXPECT_EQ(label.GetLocalizedString(), "Reclamar x5");

    std::vector<std::string> heard;
    label.StringChanged += [&](std::string text) { heard.push_back(std::move(text)); };
    // Refreshing hands the current text to the listeners, once per call.
    label.RefreshString();
    EXPECT_EQ(heard, (std::vector<std::string>{"Reclamar x5"}));

    // A table alone is not enough: the reference counts as empty until the entry is named too.
    LocalizedString empty;
    EXPECT_TRUE(empty.IsEmpty());
    empty.SetTableReference("LocalizeTable");
    EXPECT_TRUE(empty.IsEmpty());
    empty.SetTableEntryReference("key_levelsoon");
    EXPECT_FALSE(empty.IsEmpty());
    EXPECT_EQ(empty.TableEntryReference(), "key_levelsoon");
}

}  // namespace
}  // namespace engine::test
