/*
 * Checks how LocalizeCustom writes a translated entry into its text and how it finds an entry for
 * wording already there. The fixture writes an English and a French string table to a temporary
 * folder, and MakeText builds a label whose entry is looked up there. With a LocalizeStringEvent
 * beside it the text follows a change of language; without one it is written on enabling.
 * AutoCompleted works the other way round, from the shown English wording back to a key.
 */
#include "core/language/LocalizeCustom.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/object/GameObject.h"
#include "engine/testing/TempDir.h"
#include "engine/testing/World.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

using engine::LocalizationSettings;
using engine::testing::World;

void SelectLocale(const char* code) {
    LocalizationSettings::SetSelectedLocale(*LocalizationSettings::AvailableLocales().GetLocale(code));
}

class LocalizeCustomTest : public ::testing::Test {
protected:
    LocalizeCustomTest() {
        // JSON "\\n" is the two characters backslash and n, as translators type them.
        Write("en-GB", R"({"key_two_lines": "Tap here\\nto start", "key_real_break": "One\ntwo",
                          "key_first": "Same", "key_second": "Same", "key_plain": "Hello"})");
        Write("fr", R"({"key_two_lines": "Touchez ici\\npour commencer", "key_real_break": "Un\ndeux",
                       "key_first": "Pareil", "key_second": "Pareil", "key_plain": "Bonjour"})");
        LocalizationSettings::SetStringsFolder(strings.Path());
    }
    void Write(const std::string& code, const std::string& json) {
        std::ofstream(strings.Path() / (code + ".json")) << json;
    }

    // A text with the component (and, when asked, its binding) showing `entry`.
    LocalizeCustom* MakeText(const std::string& entry, bool withBinding, const std::string& shown = "") {
        // The references are set inside the scope, and the component writes its text only after
        // that: callers find the translation in place when MakeText returns, with no frame
        // stepped.
        engine::BuildScope build;
        auto* go = engine::GameObject::Create<engine::RectTransform>("Label");
        auto* text = go->AddComponent<engine::Text>();
        text->text = shown;
        auto* custom = go->AddComponent<LocalizeCustom>();
        custom->txtLocalize = text;
        custom->m_StringReference.SetTableEntryReference(entry);
        if (withBinding) {
            auto* binding = go->AddComponent<engine::LocalizeStringEvent>();
            binding->StringReference().SetTableEntryReference(entry);
            custom->localizeStringEvent = binding;
        }
        return custom;
    }

    World world;
    engine::testing::TempDir strings;
};

TEST_F(LocalizeCustomTest, TheTwoCharactersBackslashNBecomeALineBreakAndARealBreakStays) {
    LocalizeCustom* twoLines = MakeText("key_two_lines", false);
    LocalizeCustom* realBreak = MakeText("key_real_break", false);
    EXPECT_EQ(twoLines->txtLocalize->text, "Tap here\nto start");
    EXPECT_EQ(realBreak->txtLocalize->text, "One\ntwo");
    // The argument holds one backslash-n pair between a and b, two between b and c, and a lone
    // backslash at the end. Each pair becomes one break; the last backslash stays because no n
    // follows it.
    twoLines->UpdateUIText("a\\nb\\n\\nc\\");
    EXPECT_EQ(twoLines->txtLocalize->text, "a\nb\n\nc\\");
}

TEST_F(LocalizeCustomTest, ATextWithoutAnEntryKeepsItsWording) {
    // An empty entry reference, even with a binding attached, must not blank the authored text.
    LocalizeCustom* custom = MakeText("", true, "Authored");
    world.Step();
    EXPECT_EQ(custom->txtLocalize->text, "Authored");
}

TEST_F(LocalizeCustomTest, AChangeOfLanguageRewritesTheTextThroughItsBinding) {
    LocalizeCustom* custom = MakeText("key_two_lines", true);
    world.Step();
    SelectLocale("fr");
    // No step is needed after SelectLocale: the binding passes on the new wording within the call.
    EXPECT_EQ(custom->txtLocalize->text, "Touchez ici\npour commencer");
    SelectLocale("en-GB");
    EXPECT_EQ(custom->txtLocalize->text, "Tap here\nto start");
}

TEST_F(LocalizeCustomTest, WithoutABindingTheTextIsWrittenWhenEnabledOnly) {
    LocalizeCustom* custom = MakeText("key_plain", false);
    world.Step();
    SelectLocale("fr");
    EXPECT_EQ(custom->txtLocalize->text, "Hello");
    // Switching the object off and on enables the component again, which is when it looks up the
    // entry in the current locale.
    custom->gameObject()->SetActive(false);
    custom->gameObject()->SetActive(true);
    EXPECT_EQ(custom->txtLocalize->text, "Bonjour");
}

TEST_F(LocalizeCustomTest, ADestroyedComponentNoLongerListensToItsBinding) {
    LocalizeCustom* custom = MakeText("key_plain", true);
    world.Step();
    // The references are taken while custom is alive, because the pointer can't be used after
    // DestroyImmediate. The binding stays on the object and outlives the component, so a listener
    // left on it would overwrite "kept".
    engine::Ref<engine::Text> text = custom->txtLocalize;
    engine::Ref<engine::LocalizeStringEvent> binding = custom->localizeStringEvent;
    engine::Object::DestroyImmediate(custom);
    text->text = "kept";
    SelectLocale("fr");
    EXPECT_TRUE(binding);
    EXPECT_EQ(text->text, "kept");
}

TEST_F(LocalizeCustomTest, AutoCompletedBindsTheFirstEntryWithTheTextsEnglishWording) {
    // Starts in French to show that AutoCompleted itself switches to en-GB: the French table has
    // "Pareil" where the English one has "Same".
    SelectLocale("fr");
    LocalizeCustom* custom = MakeText("", false, "Same");
    engine::LogCapture log;
    custom->AutoCompleted().Forget();
    EXPECT_EQ(LocalizationSettings::SelectedLocale().code, "en-GB");
    ASSERT_TRUE(custom->localizeStringEvent);
    // key_first and key_second both read "Same"; the first in the table is taken.
    EXPECT_EQ(custom->m_StringReference.TableEntryReference(), "key_first");
    EXPECT_EQ(custom->localizeStringEvent->StringReference().TableEntryReference(), "key_first");
    EXPECT_EQ(log.Count("<color=#00FF1A>Success:Same </color>"), 1u);
    world.Step();
    SelectLocale("fr");
    EXPECT_EQ(custom->txtLocalize->text, "Pareil");
}

TEST_F(LocalizeCustomTest, AutoCompletedWithoutAMatchRemovesTheBindingAndItself200MsLater) {
    LocalizeCustom* custom = MakeText("", false, "Nothing like it");
    engine::Ref<LocalizeCustom> alive = custom;
    engine::GameObject* go = custom->gameObject();
    engine::LogCapture log;
    custom->AutoCompleted().Forget();
    EXPECT_EQ(log.Count("<color=#FF0000>Failed </color>"), 1u);
    ASSERT_NE(go->GetComponent<engine::LocalizeStringEvent>(), nullptr);
    // 0.15 seconds is short of the 200 ms delay; the further 0.1 brings it to 0.25, past it.
    world.StepSeconds(0.15);
    EXPECT_TRUE(alive);
    world.StepSeconds(0.1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(go->GetComponent<engine::LocalizeStringEvent>(), nullptr);
    EXPECT_NE(go->GetComponent<engine::Text>(), nullptr);
}

}  // namespace
}  // namespace game
