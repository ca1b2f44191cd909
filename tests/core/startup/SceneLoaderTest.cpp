/*
 * Runs SceneLoader through whole loads in a world stepped by hand and pins its timeline: the
 * screen and the logo fade in, the bar fills, the new scene activates at about 2.1 seconds and the
 * screen is gone at about 2.3. The fixture loads First and then builds the screen; tests register
 * further scenes as they need them. The task that Load returns is forgotten, so progress is read
 * from isLoading, the screen's active state and the loaded scenes. Other tests cover overlapping
 * requests, an unknown scene and stopped game time.
 */
#include "core/startup/SceneLoader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/app/Time.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSystem.h"
#include "engine/testing/World.h"
#include "engine/ui/RectTransform.h"
#include "tests/core/startup/LoadingScreen.h"

namespace game {
namespace {

using engine::testing::World;

// Also asked about scenes that are not loaded, such as First after the switch, where the answer
// has to be false.
bool IsLoaded(const char* name) { return engine::SceneManager::GetSceneByName(name).isLoaded(); }

class SceneLoaderTest : public ::testing::Test {
protected:
    SceneLoaderTest() {
        world.app().scenes().Register("First", 0, [] { engine::GameObject::Create("first object"); });
        world.app().scenes().Register("Target", 1, [] { engine::GameObject::Create("target object"); });
        world.LoadScene("First");
        loader = testing::BuildLoadingScreen();
        world.Step();
    }
    /// Steps until the load has finished, returning the seconds it took.
    double RunToEnd() {
        double seconds = 0;
        // The limit of 10 seconds ends the loop when a load hangs, so the checks after it fail and
        // the test does not run forever.
        while (loader->isLoading() && seconds < 10) {
            world.Step();
            seconds += World::kFrame;
        }
        return seconds;
    }

    World world;
    SceneLoader* loader = nullptr;
};

TEST_F(SceneLoaderTest, TheNewSceneActivatesAfterTheSequenceAndTheScreenLeavesAtAbout2Point3Seconds) {
    loader->Load("Target").Forget();
    EXPECT_TRUE(loader->gobLoading->activeSelf());
    // A time of -1 means not seen yet, so each event is recorded on the first frame that shows it.
    double activatedAt = -1, hiddenAt = -1, t = 0;
    while (t < 4) {
        world.Step();
        t += World::kFrame;
        if (activatedAt < 0 && IsLoaded("Target")) activatedAt = t;
        if (hiddenAt < 0 && !loader->gobLoading->activeSelf()) hiddenAt = t;
    }
    // 0.2 real + 0.5 + 0.4 scaled + 1.0 real before the check; the fade out and 0.2 s after it.
    EXPECT_GE(activatedAt, 2.1);
    // The waits add up to 2.1 s; the tenth above that leaves room for waits that end on whole
    // frames.
    EXPECT_LT(activatedAt, 2.2);
    EXPECT_GE(hiddenAt, 2.3);
    EXPECT_LT(hiddenAt, 2.4);
    EXPECT_FALSE(IsLoaded("First"));
    EXPECT_EQ(SceneLoader::ins.get(), loader);
    EXPECT_FALSE(loader->isLoading());
}

TEST_F(SceneLoaderTest, TheLogoFadesInMovesDownAndBobsWhileTheBarFills) {
    // These starting values all differ from what Load must set, so the checks straight after the
    // call, before any frame, prove that it resets position, colour and fill.
    loader->imageLogo2->rectTransform()->SetAnchoredPosition({0, 200});
    loader->imageLogo2->color = engine::Color(1, 0, 0, 1);
    loader->loadSceneProgress->SetFillAmount(0.7f);
    loader->Load("Target").Forget();
    engine::RectTransform* logo = loader->imageLogo2->rectTransform();
    EXPECT_EQ(loader->loadSceneProgress->fillAmount(), 0);
    EXPECT_EQ(loader->imageLogo2->color, engine::Color(1, 1, 1, 0));
    EXPECT_EQ(logo->anchoredPosition(), engine::Vector2(0, 0));
    world.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(loader->cvg->alpha, 1);
    EXPECT_LT(loader->imageLogo2->color.a, 0.25f);
    world.StepSeconds(0.4);  // 0.65 s
    EXPECT_FLOAT_EQ(loader->imageLogo2->color.a, 1);
    EXPECT_FLOAT_EQ(logo->anchoredPosition().y, 0);
    world.StepSeconds(0.25);  // 0.9 s: on its way down
    // The logo travels from 0 to the band between -350 and -371 in which it bobs, so a height
    // between -50 and -330 means that it is still on its way.
    EXPECT_LT(logo->anchoredPosition().y, -50);
    EXPECT_GT(logo->anchoredPosition().y, -330);
    EXPECT_EQ(loader->loadSceneProgress->fillAmount(), 0);
    world.StepSeconds(0.3);  // 1.2 s: bobbing, and the bar has begun
    EXPECT_GT(loader->loadSceneProgress->fillAmount(), 0);
    EXPECT_LT(loader->loadSceneProgress->fillAmount(), 0.2f);
    // Starts at the bottom of the band, so that the samples can only raise it. Ending above -352
    // shows that the logo really swings up to the top and does not rest at the bottom.
    float highest = -371;
    for (int i = 0; i < 30; ++i) {
        world.Step();
        highest = std::max(highest, logo->anchoredPosition().y);
        EXPECT_GE(logo->anchoredPosition().y, -371.01f);
        EXPECT_LE(logo->anchoredPosition().y, -349.99f);
    }
    EXPECT_GT(highest, -352);
    world.StepSeconds(0.5);  // 2.15 s: the bar is full
    EXPECT_FLOAT_EQ(loader->loadSceneProgress->fillAmount(), 1);
    RunToEnd();
    EXPECT_FLOAT_EQ(loader->cvg->alpha, 0);
    // The bob stops with the load.
    const float y = logo->anchoredPosition().y;
    world.StepSeconds(0.3);
    EXPECT_EQ(logo->anchoredPosition().y, y);
}

TEST_F(SceneLoaderTest, ASecondLoadWhileOneRunsIsRefusedWithOneLogLine) {
    world.app().scenes().Register("Other", 2, [] {});
    loader->Load("Target").Forget();
    world.StepSeconds(1);
    // The capture begins after the first Load, so it holds only what is logged from the second
    // request on.
    engine::LogCapture log;
    loader->Load("Other").Forget();
    EXPECT_EQ(log.CountContaining("'Other' is refused while another scene loads"), 1u);
    RunToEnd();
    EXPECT_TRUE(IsLoaded("Target"));
    EXPECT_FALSE(IsLoaded("Other"));
    // Once the first has finished, the loader takes the next one.
    loader->Load("Other").Forget();
    RunToEnd();
    EXPECT_TRUE(IsLoaded("Other"));
}

TEST_F(SceneLoaderTest, ALoadAskedDuringTheFadeOutRunsOnceTheFadeOutEnds) {
    world.app().scenes().Register("Other", 2, [] {});
    world.app().scenes().Register("Third", 3, [] {});
    loader->Load("Target").Forget();
    // Stops on the first frame that has Target loaded, which is when the fade out is still under
    // way.
    for (int i = 0; i < 600 && !IsLoaded("Target"); ++i) world.Step();
    ASSERT_TRUE(IsLoaded("Target"));
    ASSERT_TRUE(loader->gobLoading->activeSelf());  // still fading out

    engine::LogCapture log;
    loader->Load("Other").Forget();
    EXPECT_TRUE(log.Lines().empty());
    // Only one load waits its turn: a further one is refused as during any load.
    loader->Load("Third").Forget();
    EXPECT_EQ(log.CountContaining("'Third' is refused while another scene loads"), 1u);
    EXPECT_TRUE(loader->isLoading());

    // The loader has to report loading without a gap from the fade out into the waiting load;
    // otherwise this would return before Other is in.
    RunToEnd();
    EXPECT_TRUE(IsLoaded("Other"));
    EXPECT_FALSE(IsLoaded("Third"));
    EXPECT_FALSE(loader->gobLoading->activeSelf());
    EXPECT_FLOAT_EQ(loader->cvg->alpha, 0);
    // The one line is the refusal of Third, so the load that waited its turn ran without logging
    // anything.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(SceneLoaderTest, AnUnknownSceneLeavesTheScreenUpAndTheLoaderFree) {
    engine::LogCapture log;
    loader->Load("Nowhere").Forget();
    // Either level will do for the failure. No frame has passed since the call, so the loader must
    // be free again at once.
    EXPECT_GE(log.CountLevel(engine::LogLevel::Error) + log.CountLevel(engine::LogLevel::Warning), 1u);
    EXPECT_FALSE(loader->isLoading());
    world.StepSeconds(3);
    EXPECT_TRUE(loader->gobLoading->activeSelf());
    EXPECT_TRUE(IsLoaded("First"));
    // A later valid load takes over the screen that was left up and hides it at its end.
    loader->Load("Target").Forget();
    RunToEnd();
    EXPECT_TRUE(IsLoaded("Target"));
    EXPECT_FALSE(loader->gobLoading->activeSelf());
}

TEST_F(SceneLoaderTest, StoppedGameTimeHoldsTheLoadAtItsScaledWaits) {
    // Time scale 0 (a full-screen ad) stops the 500 ms and 400 ms waits and the bar.
    engine::Time::SetTimeScale(0);
    loader->Load("Target").Forget();
    // Five seconds of frames is more than twice what a whole load takes at normal speed.
    world.StepSeconds(5);
    EXPECT_FALSE(IsLoaded("Target"));
    EXPECT_TRUE(loader->isLoading());
    engine::Time::SetTimeScale(1);
    RunToEnd();
    EXPECT_TRUE(IsLoaded("Target"));
}

}  // namespace
}  // namespace game
