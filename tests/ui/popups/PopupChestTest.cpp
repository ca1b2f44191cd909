/*
 * Checks the star chest popup from opening to claim, on a template built in code and the virtual
 * clock of the test world. Opening it fills a progress bar towards the stars required; with enough
 * stars the chest then opens, pays gold and two boosters, takes the stars and shows the claim
 * button, otherwise only a continue button appears. The waits follow that timeline closely, so a
 * change to the fill speed, the pauses or the skeleton's animation lengths shifts what each check
 * sees. Currency is compared as a difference between snapshots taken before and after.
 */
#include "ui/popups/PopupChest.h"

#include <gtest/gtest.h>

#include <string>

#include "core/data/GameData.h"
#include "core/statics/Static.h"
#include "engine/math/Random.h"
#include "engine/render/PlaceholderSprites.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "engine/storage/Prefs.h"
#include "tests/ui/MenuWorld.h"

namespace game {
namespace {

using testing::MenuWorld;
using testing::menu_detail::Node;

// One bone is enough, since only names and lengths matter here. The 0.8 s of "2-open" is part of
// the wait before the reward, so the timed checks below depend on it.
constexpr std::string_view kChestJson = R"json({
  "name": "chest",
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "0-start", "duration": 0.5, "bones": [{"bone": "root", "rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 1}]}]},
    {"name": "1-loop", "duration": 1.0, "bones": [{"bone": "root", "rotate": [{"time": 0, "angle": 0}, {"time": 1.0, "angle": 1}]}]},
    {"name": "2-open", "duration": 0.8, "bones": [{"bone": "root", "rotate": [{"time": 0, "angle": 0}, {"time": 0.8, "angle": 1}]}]},
    {"name": "3-loop", "duration": 1.0, "bones": [{"bone": "root", "rotate": [{"time": 0, "angle": 0}, {"time": 1.0, "angle": 1}]}]}
  ]
})json";

// Returns its argument so that a node can be hidden and wired in one expression.
engine::GameObject* Hidden(engine::GameObject* go) {
    go->SetActive(false);
    return go;
}

class ChestWorld : public MenuWorld {
public:
    // The base world is built first, so the registrations go into the catalog that is current once
    // it stands.
    explicit ChestWorld(testing::LevelOptions options = {}) : MenuWorld(std::move(options)) {
        engine::AssetCatalog& catalog = engine::AssetCatalog::Current();
        engine::SkeletonDataAsset::Register(catalog, "ske-chest-test", kChestJson);
        for (const char* icon : {"IconGoldBig", "IconBoosterHintBig", "IconBoosterFrozenTimeBig", "IconBoosterCompassBig"})
            catalog.Register(icon, [icon] { return engine::PlaceholderSprites::Circle(icon, {}); });
        // The builder makes a fresh tree on each call, and it looks up the skeleton registered
        // above, which therefore has to be in the catalog before the popup opens.
        catalog.RegisterPrefab("PopupOpenChest", [] {
            engine::GameObject* root = Node("PopupOpenChest");
            auto* popup = root->AddComponent<PopupChest>();
            PopupChestUI& bar = popup->chestProgress;
            auto* chest = Node("Chest", root)->AddComponent<engine::SkeletonGraphic>();
            chest->skeletonDataAsset = engine::AssetCatalog::Current().Get<engine::SkeletonDataAsset>("ske-chest-test");
            bar.skeChest = chest;
            bar.gobChestShadow = Node("Shadow", root);
            // This node, the outline, both buttons and the reward slots start hidden, so a check
            // that finds one active proves that the popup switched it on.
            bar.gobBlockInterac = Hidden(Node("Block", root));
            bar.gobChestIcon = Node("Icon", root);
            bar.gobChestIconOutline = Hidden(Node("Outline", root));
            bar.imgProgress = Node("Fill", root)->AddComponent<engine::Image>();
            bar.imgProgress->SetFillAmount(0);
            bar.txtProgress = Node("Count", root)->AddComponent<engine::Text>();
            bar.txtDesc = Node("Desc", root)->AddComponent<engine::Text>();
            bar.btnContinue = Hidden(Node("Continue", root))->AddComponent<engine::Button>();
            bar.btnClaim = Hidden(Node("Claim", root))->AddComponent<engine::Button>();
            PopupChestRewardUI& reward = popup->chestRewardUI;
            // The reward part and the progress part share one claim button, so either of them can
            // show it.
            reward.btnClaim = bar.btnClaim;
            for (auto [slot, name] : {std::pair{&reward.gold, "Gold"}, std::pair{&reward.boosterHint, "Hint"},
                                      std::pair{&reward.boosterFrozen, "Frozen"}, std::pair{&reward.boosterCompass, "Compass"}}) {
                engine::GameObject* go = Hidden(Node(name, root));
                // Each slot carries an Image so that it has somewhere to put its reward icon.
                go->AddComponent<engine::Image>();
                *slot = go;
            }
            return root;
        });
    }
    PopupChest* Open(int32_t stars) {
        // The stars are set before the opener runs, as the fill is worked out from the count the
        // popup finds.
        GameData::SetCurrency(CurrencyType::Star, stars, "test");
        host().ShowDialogChest();
        Settle();
        const auto& stack = host().stackDialogs;
        // Null both when nothing is open and when the top popup is of another type, so callers
        // assert on it before use.
        return stack.empty() ? nullptr : dynamic_cast<PopupChest*>(stack.back().get());
    }
};

// The member initializers read the currencies whenever an object is made, so each Wallet is a
// snapshot: `before` keeps the old counts while a later Wallet() reads the current ones.
struct Wallet {
    int32_t gold = GameData::GetCurrencyCount(CurrencyType::Gold);
    int32_t hint = GameData::GetCurrencyCount(CurrencyType::BoosterHint);
    int32_t frozen = GameData::GetCurrencyCount(CurrencyType::BoosterFrozenTime);
    int32_t compass = GameData::GetCurrencyCount(CurrencyType::BoosterCompass);
};

TEST(StarChestPopup, BelowTheRequirementItFillsTheBarAndOffersContinue) {
    ChestWorld w;
    PopupChest* popup = w.Open(150);
    ASSERT_NE(popup, nullptr);
    const Wallet before;
    PopupChestUI& bar = popup->chestProgress;
    EXPECT_FALSE(bar.gobBlockInterac->activeSelf());
    w.world.StepSeconds(0.25);
    EXPECT_TRUE(bar.btnContinue->gameObject()->activeSelf());
    w.world.StepSeconds(1.0);
    // The fill takes 1.5 s per 200 stars, so 150 stars need 1.125 s. It starts after a short
    // delay, is still moving at 1.25 s and has come to rest by 1.4 s.
    EXPECT_LT(bar.imgProgress->fillAmount(), 0.75f);
    w.world.StepSeconds(0.15);
    EXPECT_FLOAT_EQ(bar.imgProgress->fillAmount(), 0.75f);
    EXPECT_EQ(bar.txtProgress->text, "150/200");
    // Long enough for a chest to have opened and paid if one had been started by mistake.
    w.world.StepSeconds(2);
    EXPECT_EQ(Wallet().gold, before.gold);
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Star), 150);
    EXPECT_FALSE(bar.btnClaim->gameObject()->activeSelf());
    bar.btnContinue->onClick.Invoke();
    w.Settle();
    EXPECT_TRUE(w.host().isDialogClear());
}

TEST(StarChestPopup, EnoughStarsOpenTheChestForAHundredGoldAndTwoDifferentBoostersAndTakeTheStars) {
    struct Case {
        int32_t stars;
        float fillSeconds;
        int32_t left;
    };
    // The fill time grows with the stars: 450 / 200 * 1.5 s = 3.375 s. Only one chest is paid for,
    // so 450 leaves 250 although that would cover another.
    for (const Case c : {Case{200, 1.5f, 0}, Case{450, 3.375f, 250}}) {
        SCOPED_TRACE(c.stars);
        ChestWorld w;
        PopupChest* popup = w.Open(c.stars);
        ASSERT_NE(popup, nullptr);
        const Wallet before;
        PopupChestUI& bar = popup->chestProgress;
        EXPECT_TRUE(bar.gobBlockInterac->activeSelf());
        // A target past full takes longer to reach.
        w.world.StepSeconds(0.2 + 0.3);
        EXPECT_LT(bar.imgProgress->fillAmount(), 1.0f);
        // For 200 stars this stands at 1.6 s, just before the bar is full, and the next 0.15 s
        // carry it past the end. The two sides of that gap pin the moment down.
        w.world.StepSeconds(c.fillSeconds - 0.4);
        EXPECT_EQ(Wallet().gold, before.gold) << "the chest opens when the fill ends";
        w.world.StepSeconds(0.15);
        EXPECT_FLOAT_EQ(bar.imgProgress->fillAmount(), 1.0f);
        EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Star), c.stars) << "nothing is paid before the chest opens";
        // The sound, 200 ms, the lid's 0.8 s, 100 ms: then the reward.
        w.world.StepSeconds(1.2);
        const Wallet after;
        EXPECT_EQ(after.gold - before.gold, 100);
        const int32_t boosters[] = {after.hint - before.hint, after.frozen - before.frozen, after.compass - before.compass};
        EXPECT_EQ(boosters[0] + boosters[1] + boosters[2], 2);
        // A sum of 2 with no count above 1 means two different boosters.
        for (int32_t gained : boosters) EXPECT_LE(gained, 1);
        EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Star), c.left);
        w.world.StepSeconds(1.5);
        // The bar is drawn again for the stars left: 250 shows a full bar, "250/200" and the
        // outline, while 0 shows an empty bar, "0/200" and no outline.
        EXPECT_FLOAT_EQ(bar.imgProgress->fillAmount(), c.left >= 200 ? 1.0f : 0.0f);
        EXPECT_EQ(bar.txtProgress->text, std::to_string(c.left) + "/200");
        EXPECT_EQ(bar.gobChestIconOutline->activeSelf(), c.left >= 200);
        EXPECT_TRUE(bar.btnClaim->gameObject()->activeSelf());
        EXPECT_TRUE(popup->chestRewardUI.gold->activeSelf());
    }
}

// A remote "star_required_openchest" of 0 would make the fill and its duration NaN.
TEST(StarChestPopup, ARequirementOfNoStarsCountsAsTheDefault) {
    ChestWorld w({.textPrefs = {{"CachingRemoteConfig", R"({"star_required_openchest":"0"})"}}});
    PopupChest* popup = w.Open(150);
    ASSERT_NE(popup, nullptr);
    // Past the 1.125 s that 150 of 200 stars take. The "/200" below shows which requirement
    // replaced the 0.
    w.world.StepSeconds(1.5);
    EXPECT_FLOAT_EQ(popup->chestProgress.imgProgress->fillAmount(), 0.75f);
    EXPECT_EQ(popup->chestProgress.txtProgress->text, "150/200");
    EXPECT_TRUE(popup->chestProgress.btnContinue->gameObject()->activeSelf());
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Star), 150);
}

TEST(StarChestPopup, TheSecondBoosterIsAlwaysOneOfTheOtherTwo) {
    struct Case {
        int first;
        int step;
        CurrencyType second;
    };
    // The boosters form a ring, 1 frozen time, 2 hint, 3 compass, and the second lies `step`
    // places after the first: 3 + 2 goes round to 2, the hint. A step of 1 or 2 can never come
    // back to the first.
    const Case cases[] = {{1, 1, CurrencyType::BoosterHint},       {1, 2, CurrencyType::BoosterCompass},
                          {2, 1, CurrencyType::BoosterCompass},    {2, 2, CurrencyType::BoosterFrozenTime},
                          {3, 1, CurrencyType::BoosterFrozenTime}, {3, 2, CurrencyType::BoosterHint}};
    ChestWorld w;
    // With no stars the popup opens no chest of its own, so the counts move only through the
    // direct ShowReward calls.
    PopupChest* popup = w.Open(0);
    ASSERT_NE(popup, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + "+" + std::to_string(c.step));
        const Wallet before;
        const int32_t secondBefore = GameData::GetCurrencyCount(c.second);
        // The script feeds the two draws in the order ShowReward makes them: the first booster,
        // then the step.
        engine::Random::Script({static_cast<double>(c.first), static_cast<double>(c.step)});
        popup->ShowReward();
        // The number is also the CurrencyType value, and the conditional picks the matching count
        // from the snapshot.
        EXPECT_EQ(GameData::GetCurrencyCount(static_cast<CurrencyType>(c.first)) - (c.first == 1 ? before.frozen : c.first == 2 ? before.hint : before.compass), 1);
        EXPECT_EQ(GameData::GetCurrencyCount(c.second) - secondBefore, 1);
        w.world.StepSeconds(0.3);
    }
}

TEST(StarChestPopup, ClosingBeforeTheChestOpensGrantsNothingAndTakesNoStars) {
    ChestWorld w;
    PopupChest* popup = w.Open(200);
    ASSERT_NE(popup, nullptr);
    const Wallet before;
    w.world.StepSeconds(1.8);  // the bar is full, the chest about to open
    w.world.PressBack();
    // Runs well past the time at which the reward would have come, so a sequence that outlived its
    // popup would be caught.
    w.world.StepSeconds(3);
    EXPECT_TRUE(w.host().isDialogClear());
    EXPECT_EQ(Wallet().gold, before.gold);
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Star), 200);
}

TEST(StarChestPopup, TheFirstClaimEverAsksForARatingAndNoLaterOne) {
    ChestWorld w;
    // Both claims share one world, so the pref written by the first is still there for the second.
    for (int claim = 1; claim <= 2; ++claim) {
        SCOPED_TRACE(claim);
        // Open sets the stars to 200 again, since the first chest has used them up.
        PopupChest* popup = w.Open(200);
        ASSERT_NE(popup, nullptr);
        w.world.StepSeconds(4);
        engine::Button& button = *popup->chestProgress.btnClaim;
        ASSERT_TRUE(button.gameObject()->activeSelf());
        button.onClick.Invoke();
        // A second press while the popup is closing must not ask for another rating.
        button.onClick.Invoke();
        w.Settle();
        w.world.StepSeconds(0.5);
        w.Settle();
        // Counts openings over the whole life of the world: the rating popup of the first round is
        // closed below, and the number must still be 1 after the second claim.
        EXPECT_EQ(w.Opened("PopupRate"), 1);
        EXPECT_EQ(engine::Prefs::GetInt(Static::keyRate, 0), 1);
        w.host().CloseAllPopup();
        w.Settle();
    }
}

}  // namespace
}  // namespace game
