/*
 * Plays whole levels in a LevelWorld, once with fake facades installed and once with none, to show
 * what a level reports and that it runs without listeners. The fakes install themselves in Awake,
 * so adding the component is enough, and the level reaches them through the facades' installed
 * slots. RecordingAnalytics turns the reports into lines of text, which lets the first test
 * compare the whole sequence, order included, in one check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/GameData.h"
#include "core/facades/AdFacade.h"
#include "core/facades/AnalyticsFacade.h"
#include "core/facades/PopupHost.h"
#include "engine/object/GameObject.h"
#include "tests/core/facades/FakeAdFacade.h"
#include "tests/core/level/LevelWorld.h"

namespace game {
namespace {

using testing::FakeAdFacade;
using testing::LevelOptions;
using testing::LevelWorld;

// Notes every report as "Name arguments".
class RecordingAnalytics : public engine::Behaviour, public AnalyticsFacade {
public:
    std::vector<std::string> calls;

    void Awake() override { AnalyticsFacade::installed = this; }
    void StartTutorial() override { calls.emplace_back("StartTutorial"); }
    void CompletedTutorial() override { calls.emplace_back("CompletedTutorial"); }
    void LevelStart(int32_t retryTime) override { calls.push_back("LevelStart " + std::to_string(retryTime)); }
    void LevelComplete(int32_t retryTime, int32_t duration,
                       const engine::OrderedMap<CurrencyType, int32_t>& dictBooster) override {
        // Only the number of entries in dictBooster is noted, not the counts in them, so the 3
        // expected in the first test means three entries, not three uses.
        calls.push_back("LevelComplete " + std::to_string(retryTime) + " " + std::to_string(duration) + " " +
                        std::to_string(dictBooster.size()));
    }
    void LevelLose(int32_t numSaveMeUsed, int32_t duration) override {
        calls.push_back("LevelLose " + std::to_string(numSaveMeUsed) + " " + std::to_string(duration));
    }
    void CurrencyEarn(CurrencyType type, int32_t value, std::string_view source) override {
        calls.push_back(Currency("CurrencyEarn", type, value, source));
    }
    void CurrencySpend(CurrencyType type, int32_t value, std::string_view source) override {
        calls.push_back(Currency("CurrencySpend", type, value, source));
    }

private:
    // The value keeps its sign, so one spent booster reads "CurrencySpend BoosterFrozenTime -1
    // using_gameplay".
    static std::string Currency(const char* name, CurrencyType type, int32_t value, std::string_view source) {
        return std::string(name) + " " + std::string(ToString(type)) + " " + std::to_string(value) + " " +
               std::string(source);
    }
};

// The cast drops the fraction: 2.5 seconds played would read "2".
std::string Seconds(LevelWorld& w) { return std::to_string(static_cast<int32_t>(w.room().gameState().duration)); }

TEST(LevelFacades, ALevelReportsToTheInstalledFacadesAndStopsWhenTheyAreGone) {
    // Boosters unlocked already: no first grants among the reports.
    LevelWorld w({.prefs = {{"UnlockFreezeTime", 1}, {"UnlockMoveTarget", 1}, {"UnlockCompass", 1}}});
    // DontDestroyOnLoad keeps the facades alive across scene loads, so both levels report to the
    // same two objects.
    engine::GameObject* kept = engine::GameObject::Create("Facades");
    engine::Object::DontDestroyOnLoad(kept);
    auto* ads = kept->AddComponent<FakeAdFacade>();
    auto* analytics = kept->AddComponent<RecordingAnalytics>();

    w.StartLevel(3);
    EXPECT_EQ(ads->banners, std::vector<BannerPos>{BannerPos::GamePlay});
    w.Play();
    w.world.StepSeconds(2.5);
    w.room().CallBooster(CurrencyType::BoosterFrozenTime);
    w.room().CallCollectStar({0, 0}, 2);
    w.room().CallGameWin();
    // Taken before level 4 starts, because Seconds looks at the current room.
    const std::string won = Seconds(w);
    w.StartLevel(4);
    w.Play();
    w.world.StepSeconds(1.5);
    w.room().CallGameTimeOut();
    w.room().CallGameLose();
    // The two stars appear as a single earning at the win, while the booster is reported at the
    // moment of its use. Level 4 reports LevelStart 0 as well, since it has not been started
    // before.
    EXPECT_EQ(analytics->calls, (std::vector<std::string>{"LevelStart 0",
                                                          "CurrencySpend BoosterFrozenTime -1 using_gameplay",
                                                          "CurrencyEarn Star 2 level_complete",
                                                          "CurrencyEarn GifBoxFragment 1 level_complete",
                                                          "LevelComplete 0 " + won + " 3",
                                                          "LevelStart 0",
                                                          "LevelLose 0 " + Seconds(w)}));
    EXPECT_EQ(ads->banners.size(), 2u);

    engine::Object::Destroy(kept);
    // Destroy takes effect during the step, so the slots are checked after it.
    w.world.Step();
    EXPECT_EQ(AdFacade::Get(), nullptr);
    EXPECT_EQ(AnalyticsFacade::Get(), nullptr);
    w.StartLevel(5);
    w.Play();
    w.room().CallGameWin();
    EXPECT_EQ(w.state(), GameState::End);
}

TEST(LevelFacades, WithoutAnyFacadeALevelStillRunsToItsEnd) {
    // popupHost = false leaves PopupHost empty as well, so the win and the loss run with no popup
    // to open.
    LevelWorld w(LevelOptions{.popupHost = false});
    ASSERT_EQ(PopupHost::Get(), nullptr);
    ASSERT_EQ(AdFacade::Get(), nullptr);
    ASSERT_EQ(AnalyticsFacade::Get(), nullptr);
    w.StartLevel(3);
    w.Play();
    w.room().CallGameTimeOut();
    EXPECT_EQ(w.state(), GameState::TimeOut);
    w.room().CallGameLose();
    EXPECT_EQ(w.state(), GameState::End);
    w.StartLevel(2);
    w.Play();
    w.room().CallGameWin();
    // Gives delayed steps of the win a second to run before the final state is checked.
    w.world.StepSeconds(1);
    EXPECT_EQ(w.state(), GameState::End);
    EXPECT_TRUE(GameData::isPassLevel(1, 2));
    EXPECT_TRUE(w.popups.empty());
}

}  // namespace
}  // namespace game
