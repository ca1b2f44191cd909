/*
 * Checks when a LocalizeStringEvent announces its text: on being enabled, on a change of locale
 * and on getting a new reference. MakeBinding creates one on a new object and collects its
 * announcements in a vector, and the tests then switch locales or change the object and compare
 * the vector. The last two tests have a listener destroy another binding or throw while a change
 * of locale is being passed round.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/localization/LocalizationSettings.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectWorld.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

// The code must belong to an available locale, since the result of the lookup is dereferenced
// directly.
void Select(std::string_view code) {
    LocalizationSettings::SetSelectedLocale(
        *LocalizationSettings::AvailableLocales().GetLocale(code));
}

/// A binding on a new object, set up by a builder, whose announcements land in `shown`.
LocalizeStringEvent* MakeBinding(std::vector<std::string>& shown,
                                 const std::string& key = "key_levelsoon") {
    GameObject* go = GameObject::Create("label");
    // While this scope is open the component can be given its reference and listener before it is
    // enabled. The scope closes on return, and the first text is announced then, so callers find
    // it already in `shown`.
    BuildScope build;
    auto* binding = go->AddComponent<LocalizeStringEvent>();
    binding->StringReference() = LocalizedString("LocalizeTable", key);
    // The listener keeps a reference to the vector, so the tests declare `shown` before the World
    // and it outlives the binding.
    binding->OnUpdateString.AddPersistentListener(
        [&shown](std::string text) { shown.push_back(std::move(text)); });
    return binding;
}

TEST(LocalizeStringEvent, AnnouncesItsTextWhenEnabled) {
    std::vector<std::string> shown;
    World world;
    MakeBinding(shown);
    EXPECT_EQ(shown, (std::vector<std::string>{"New levels coming soon!"}));
}

TEST(LocalizeStringEvent, ASwitchOfLocaleAnnouncesTheTextAgain) {
    std::vector<std::string> shown;
    World world;
    MakeBinding(shown);
    Select("it");
    Select("ru");
    EXPECT_EQ(shown, (std::vector<std::string>{"New levels coming soon!",
                                               "Nuovi livelli in arrivo!", "Скоро новые уровни!"}));
}

// The switch to Portuguese is missed while the object is inactive, and the count stays at 1.
// Enabling it announces the current text once, which makes 2.
TEST(LocalizeStringEvent, ADisabledBindingStaysQuietAndCatchesUpWhenEnabled) {
    std::vector<std::string> shown;
    World world;
    LocalizeStringEvent* binding = MakeBinding(shown);
    binding->gameObject()->SetActive(false);
    Select("pt");
    EXPECT_EQ(shown.size(), 1u);
    binding->gameObject()->SetActive(true);
    EXPECT_EQ(shown.back(), "Novos níveis em breve!");
    EXPECT_EQ(shown.size(), 2u);
}

TEST(LocalizeStringEvent, ANewReferenceIsAnnouncedAtOnceAndAnEmptyOneNever) {
    std::vector<std::string> shown;
    World world;
    LocalizeStringEvent* binding = MakeBinding(shown);
    LocalizedString claim("LocalizeTable", "key_claimx");
    claim.SetArguments(2);
    binding->SetStringReference(claim);
    EXPECT_EQ(shown.back(), "Claim x2");
    // From here on nothing may be added: neither setting the empty reference, nor refreshing it,
    // nor a change of locale announces anything. The count stays at the first text plus "Claim
    // x2".
    binding->SetStringReference(LocalizedString());
    binding->RefreshString();
    Select("fr");
    EXPECT_EQ(shown.size(), 2u);
}

TEST(LocalizeStringEvent, ABindingDestroyedByAnEarlierListenerIsNotCalled) {
    std::vector<std::string> shown;
    World world;
    LocalizeStringEvent* first = MakeBinding(shown);
    LocalizeStringEvent* second = MakeBinding(shown);
    // The first binding records its text and then destroys the second one, which is still waiting
    // for its turn in the same change. A single Korean text shows that the destroyed binding was
    // passed over.
    first->OnUpdateString.AddListener(
        [second](std::string) { Object::DestroyImmediate(second->gameObject()); });
    shown.clear();
    Select("ko");
    EXPECT_EQ(shown, (std::vector<std::string>{"새로운 레벨이 곧 찾아옵니다!"}));
}

TEST(LocalizeStringEvent, AThrowingListenerIsLoggedAndTheOthersStillHearTheChange) {
    std::vector<std::string> shown;
    World world;
    LocalizeStringEvent* first = MakeBinding(shown);
    MakeBinding(shown);
    first->OnUpdateString.AddListener([](std::string) { throw std::runtime_error("bad label"); });
    shown.clear();
    LogCapture log;
    Select("vi");
    // The entry carries the object's name, "label", before the exception's message, so the failing
    // object can be found.
    EXPECT_EQ(log.Count("label: bad label"), 1u);
    // Two texts arrive: the first binding's recorder runs before the listener that throws, and the
    // second binding is still told.
    EXPECT_EQ(shown.size(), 2u);
}

}  // namespace
}  // namespace engine::test
