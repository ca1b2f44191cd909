/*
 * Loads scenes as a player would visit them and checks which popup the menu host then opens by
 * itself. The outcome depends on the session number, the count of interstitials shown, whether ads
 * were removed and the flag for an installed update, so these are set before the visit under test.
 * Each visit loads a scene, lets the offer's delay run out and settles, after which the tests
 * compare how often each popup was opened.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/data/GameData.h"
#include "core/statics/Static.h"
#include "engine/scene/SceneManager.h"
#include "platform/core/Services.h"
#include "platform/testing/FakeIntents.h"
#include "tests/ui/MenuWorld.h"

namespace game {
namespace {

using testing::MenuWorld;

// A world whose scene "Menu" is the menu scene (build index 1).
class VisitWorld {
public:
    // The scenes hold one bare object each, since only the host's reaction to their activation
    // matters. Level101 has another build index and serves as the scene that is not the menu.
    VisitWorld() {
        w.world.app().scenes().Register("Menu", 1, [] { engine::GameObject::Create("Home"); });
        w.world.app().scenes().Register("Level101", 6, [] { engine::GameObject::Create("Room"); });
        w.PanelTemplate("PopupRemoveAds");
        w.PanelTemplate("PopupWarning");
        w.world.Step();  // the host's first frame: it follows scene activations from now on
    }
    void Session(int32_t count) { GameData::ins->GetData()->personalData->session = count; }
    // The 0.6 seconds outlast the half second the offer waits, so an offer that is due has been
    // opened on return.
    void Visit(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        w.world.StepSeconds(0.6);
        w.Settle();
    }

    MenuWorld w;
};

class MenuVisits : public ::testing::Test, protected VisitWorld {};

// Session 2 with 4 or 8 interstitials offers on any visit, while 0 or 5 offer only on the first. A
// first session or removed ads rule out both ways.
TEST(MenuVisitOffers, TheRemoveAdsOfferComesOnTheFirstVisitOfALaterSessionOrEveryFourthInterstitial) {
    struct Case {
        const char* what;
        int32_t session;
        int visit;
        int32_t inters;
        bool removed;
        bool offered;
    };
    const Case cases[] = {
        {"first visit, later session", 2, 1, 0, false, true},
        {"first visit, first session", 1, 1, 0, false, false},
        {"second visit, no interstitial", 2, 2, 0, false, false},
        {"second visit, 4 interstitials", 2, 2, 4, false, true},
        {"third visit, 8 interstitials", 2, 3, 8, false, true},
        {"second visit, 5 interstitials", 2, 2, 5, false, false},
        {"4 interstitials in the first session", 1, 2, 4, false, false},
        {"ads removed", 3, 1, 4, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VisitWorld visits;
        MenuWorld& w = visits.w;
        visits.Session(c.session);
        if (c.removed) GameData::BuyRemoveAds();
        // Runs the visits before the one under test and closes what they opened, so that no popup
        // is left in the way.
        for (int i = 1; i < c.visit; ++i) {
            visits.Visit("Menu");
            w.host().CloseAllPopup();
            w.Settle();
        }
        Static::interShowOnSession = c.inters;
        // In session 2 the first visit already made an offer, so only the increase counts.
        const int before = w.Opened("PopupRemoveAds");
        visits.Visit("Menu");
        EXPECT_EQ(w.host().openMenuCount, c.visit);
        EXPECT_EQ(w.Opened("PopupRemoveAds") - before, c.offered ? 1 : 0);
    }
}

TEST_F(MenuVisits, ALevelCountsNothingAndOffersNothing) {
    Session(2);
    // Session 2 with 4 interstitials would bring the offer in the menu, so the scene alone makes
    // the difference.
    Static::interShowOnSession = 4;
    Visit("Level101");
    EXPECT_EQ(w.host().openMenuCount, 0);
    EXPECT_EQ(w.Opened("PopupRemoveAds"), 0);
}

TEST_F(MenuVisits, TheOfferWaitsHalfASecondOfGameTime) {
    Session(2);
    // With game time stopped, two seconds of frames count the visit but do not advance the wait;
    // 0.55 seconds at normal speed then complete it.
    engine::Time::SetTimeScale(0);
    engine::SceneManager::LoadScene("Menu");
    w.world.StepSeconds(2);
    EXPECT_EQ(w.host().openMenuCount, 1);
    EXPECT_EQ(w.Opened("PopupRemoveAds"), 0);
    engine::Time::SetTimeScale(1);
    w.world.StepSeconds(0.55);
    w.Settle();
    EXPECT_EQ(w.Opened("PopupRemoveAds"), 1);
}

TEST_F(MenuVisits, AfterAnUpdateTheMenuAsksOnceToRestartUnlessTheRemoveAdsOfferComesFirst) {
    auto& intents = platform::Services::Install<platform::testing::FakeIntents>();
    Session(2);
    Static::isFlagNewVersionInstalledAvailble = true;
    Visit("Menu");
    EXPECT_EQ(w.Opened("PopupRemoveAds"), 1);
    EXPECT_EQ(w.Opened("PopupWarning"), 0);
    EXPECT_TRUE(Static::isFlagNewVersionInstalledAvailble) << "kept for a later visit";
    w.host().CloseAllPopup();
    w.Settle();

    // This second visit has no interstitials behind it, so no offer competes and the warning gets
    // its turn.
    Visit("Menu");
    ASSERT_EQ(w.Opened("PopupWarning"), 1);
    EXPECT_FALSE(Static::isFlagNewVersionInstalledAvailble);
    // The arguments are type, message, OK action and Cancel action. Each any_cast must name the
    // exact stored type or it throws.
    const std::vector<std::any>& args = w.popups.back().args;
    ASSERT_EQ(args.size(), 4u);
    EXPECT_EQ(std::any_cast<PopupWarningType>(args[0]), PopupWarningType::OKCancel);
    EXPECT_EQ(std::any_cast<std::string>(args[1]), "New installation installed successfully, Try now?");
    EXPECT_FALSE(std::any_cast<engine::Action<>>(args[3]));
    EXPECT_TRUE(intents.requests.empty());
    // Runs the OK action by hand; the restart is requested only now, not when the popup opens.
    std::any_cast<engine::Action<>>(args[2])();
    EXPECT_EQ(intents.requests, std::vector<platform::testing::FakeIntents::Kind>{platform::testing::FakeIntents::Kind::Restart});

    w.host().CloseAllPopup();
    w.Settle();
    // The flag was cleared when the warning opened, so a third visit leaves the count at 1.
    Visit("Menu");
    EXPECT_EQ(w.Opened("PopupWarning"), 1);
}

}  // namespace
}  // namespace game
