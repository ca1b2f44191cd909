/*
 * Checks two timed pieces of bathroom scenery on a simulated frame clock: a tablet whose digits
 * and blinking colon follow game time, and a duck that walks in, has a shut curtain opened and
 * jumps into the bath. The tests advance the world by fixed amounts and read the state shortly
 * after an expected change, so the step lengths and the durations in the scenery have to agree.
 * The duck test also needs the curtain to have finished its own opening before the duck appears.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/Time.h"
#include "engine/ui/Text.h"
#include "levels/decor/BathroomDecor.h"
#include "levels/decor/HIpadScreen.h"
#include "tests/levels/LevelPieces.h"

namespace game {
namespace {

class TabletAndDuckTest : public testing::LevelPieces {
protected:
    // Runs whether or not the test passed, so a time scale of 0 can't carry over and stop the
    // clocks of later tests.
    void TearDown() override { engine::Time::SetTimeScale(1); }

    /// A tablet started at 23:59:59.6, so that the first half second rolls the day over.
    HIpadScreen* Tablet() {
        engine::GameObject* go = engine::GameObject::Create("Tablet");
        auto* tablet = go->AddComponent<HIpadScreen>();
        tablet->txtTime = engine::GameObject::Create("Time")->AddComponent<engine::Text>();
        world.Step();
        // Starting the tablet fills currentTime from the device, so the fixed date has to be
        // written afterwards or it would be overwritten.
        tablet->SetUpTime();
        tablet->currentTime = {2026, 12, 31, 23, 59, 59, 600, DateTimeKind::Local};
        return tablet;
    }
};

TEST_F(TabletAndDuckTest, TheTabletShowsTheDevicesTimeOnceStarted) {
    engine::GameObject* go = engine::GameObject::Create("Tablet");
    auto* tablet = go->AddComponent<HIpadScreen>();
    tablet->txtTime = engine::GameObject::Create("Time")->AddComponent<engine::Text>();
    world.StepSeconds(1);
    EXPECT_EQ(tablet->txtTime->text, "") << "blank until the room starts it";
    // The device clock moves during the call, so the time taken is bracketed by a reading on each
    // side instead of being compared for equality.
    const DateTime before = DateTime::Now();
    tablet->SetUpTime();
    const DateTime after = DateTime::Now();
    EXPECT_TRUE(tablet->isCounting);
    EXPECT_GE(tablet->currentTime, before);
    EXPECT_LE(tablet->currentTime, after);
    EXPECT_EQ(tablet->txtTime->text.size(), 5u);
    EXPECT_EQ(tablet->txtTime->text[2], ':');
}

TEST_F(TabletAndDuckTest, TheTabletsColonBlinksEveryHalfSecondAndItsClockRunsOnGameTime) {
    HIpadScreen* tablet = Tablet();
    struct Step {
        double seconds;
        const char* shown;
    };
    // Read a quarter second after each flip, clear of the frame on which it falls.
    const Step steps[] = {
        {0.2, "23:59"}, {0.5, "00 00"}, {0.5, "00:00"}, {0.5, "00 00"}, {0.5, "00:00"},
    };
    // The elapsed totals are 0.2, 0.7, 1.2, 1.7 and 2.2 s, with flips expected at 0.5, 1.0, 1.5
    // and 2.0 s. At 0.7 s the clock stands at 00:00:00.3 of the new year with its colon off.
    for (const Step& step : steps) {
        world.StepSeconds(step.seconds);
        EXPECT_EQ(tablet->txtTime->text, step.shown) << "after another " << step.seconds << " s";
    }
    EXPECT_EQ(tablet->currentTime.day, 1);
    EXPECT_EQ(tablet->currentTime.year, 2027);
    EXPECT_EQ(tablet->currentTime.second, 1) << "2.2 s of game time after 23:59:59.6";
}

TEST_F(TabletAndDuckTest, WithTheGamePausedTheTabletsClockAndColonStandStill) {
    HIpadScreen* tablet = Tablet();
    world.StepSeconds(0.1);
    const std::string shown = tablet->txtTime->text;
    // The text could look unchanged after an even number of flips, so the clock is compared in
    // milliseconds as well.
    const int64_t at = tablet->currentTime.UnixMilliseconds();
    engine::Time::SetTimeScale(0);
    world.StepSeconds(3);
    EXPECT_EQ(tablet->txtTime->text, shown);
    EXPECT_EQ(tablet->currentTime.UnixMilliseconds(), at);
    engine::Time::SetTimeScale(1);
    // The 0.1 s before the pause and these 0.5 s make 0.6 s, past the first flip at 0.5 s, so the
    // text has to differ.
    world.StepSeconds(0.5);
    EXPECT_NE(tablet->txtTime->text, shown);
}

TEST_F(TabletAndDuckTest, TheDuckWalksInOpensAShutCurtainJumpsIntoTheBathAndIsGone) {
    struct Case {
        const char* name;
        bool curtainShut;
    };
    for (const Case c : {Case{"shut curtain", true}, Case{"open curtain", false}}) {
        SCOPED_TRACE(c.name);
        auto* curtain = engine::GameObject::Create("BathCurtain")->AddComponent<HBathCurtain>();
        curtain->openObj = Thing("CurtainOpen", false);
        curtain->closeObj = Thing("CurtainShut");
        curtain->curtainOpen = Clip("curtain-open");
        world.Step();
        world.StepSeconds(0.6);  // it opens by itself 0.5 s in
        // Shutting the curtain before it had opened by itself could let that opening undo the
        // setup.
        if (c.curtainShut) curtain->ChangeState(HBathCurtainState::Close);

        engine::GameObject* go = Thing("Duck");
        go->transform()->SetPosition({6, -4, 0});
        auto* duck = go->AddComponent<HWumbaDuck>();
        duck->bathCurtain = curtain;
        duck->placeDuck = Thing("Landing")->transform();
        duck->placeDuck->SetPosition({-3, 1, 0});
        duck->throwSfx = Clip("duck-throw");
        duck->placeSfx = Clip("duck-splash");
        duck->endPosAppear = {-1, -1};
        duck->newScale = {0.5f, 0.5f};
        int done = 0;
        duck->OnDoneJump.AddPersistentListener(engine::Action<>([&done] { ++done; }));
        // The duck starts hidden, so the check after OnAppear shows that the call itself activates
        // it.
        go->SetActive(false);
        ClearSounds();

        duck->OnAppear();
        EXPECT_TRUE(go->activeSelf());
        // Counted from OnAppear, the checks fall at 0.85, 1.35, 1.85 and 2.65 s: after the walk,
        // after the curtain, once the jump has begun and once it is over.
        world.StepSeconds(0.85);
        EXPECT_NEAR(go->transform()->position().x, -1, 1e-3) << "walked in over 0.8 s";
        EXPECT_EQ(curtain->State(), c.curtainShut ? HBathCurtainState::Close : HBathCurtainState::Open);
        world.StepSeconds(0.5);  // 0.5 s after the walk: the curtain opens if shut
        EXPECT_EQ(curtain->State(), HBathCurtainState::Open);
        EXPECT_EQ(curtain->openObj->activeSelf(), true);
        EXPECT_EQ(Sounds(), c.curtainShut ? std::vector<std::string>{"curtain-open"} : std::vector<std::string>{});
        world.StepSeconds(0.5);  // the jump begins
        EXPECT_EQ(Sounds().back(), "duck-throw");
        EXPECT_TRUE(go->activeSelf());
        EXPECT_EQ(done, 0);
        world.StepSeconds(0.8);
        EXPECT_FALSE(go->activeSelf());
        EXPECT_EQ(done, 1);
        EXPECT_EQ(Sounds().back(), "duck-splash");
        EXPECT_NEAR(go->transform()->position().x, -3, 1e-3);
        EXPECT_NEAR(go->transform()->position().y, 1, 1e-3);
        EXPECT_NEAR(go->transform()->localScale().x, 0.5f, 1e-3);
        engine::Object::Destroy(curtain->gameObject());
        engine::Object::Destroy(go);
        world.Step();
    }
}

}  // namespace
}  // namespace game
