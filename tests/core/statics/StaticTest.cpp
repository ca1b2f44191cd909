#include "core/statics/Static.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"
#include "platform/core/Services.h"
#include "platform/testing/FakeNet.h"
#include "tests/core/levelmap/StandInManagers.h"

namespace game {
namespace {

using engine::testing::World;

engine::AppConfig ScreenOf(int width, int height) {
    engine::AppConfig config;
    config.screenWidth = width;
    config.screenHeight = height;
    return config;
}

// GetOthorSize throws without a main camera, so the size test calls this before it asks for a
// size.
void MakeMainCamera() {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->AddComponent<engine::Camera>()->orthographic = true;
}

TEST(StaticOthorSize, ShowsTheReferenceWidthOnEveryAspect) {
    struct Case {
        int width;
        int height;
        float factor;
    };
    // The factor is the reference aspect 900 / 2100 = 0.42857 divided by the screen's own. For
    // 1080 x 1920 that is 0.42857 / 0.5625 = 0.7619, so size 10 becomes 7.619, and on the menu 13
    // * 0.7619 = 9.905.
    for (const Case c : {Case{900, 2100, 1.0f}, Case{1080, 1920, 0.42857143f / 0.5625f}, Case{1080, 2160, 0.857142f}}) {
        SCOPED_TRACE(c.height);
        World world(ScreenOf(c.width, c.height));
        testing::RegisterStandInAssets();
        Static::OnAfterFirstSceneLoad();
        MakeMainCamera();
        EXPECT_NEAR(Static::GetOthorSize(10), 10 * c.factor, 1e-4);
        EXPECT_NEAR(Static::GetOthorSizeOnMenu(10), 13 * c.factor, 1e-4);
    }
}

TEST(StaticOthorSize, NeedsAMainCamera) {
    World world;
    testing::RegisterStandInAssets();
    Static::OnAfterFirstSceneLoad();
    EXPECT_THROW(static_cast<void>(Static::GetOthorSize(5)), std::logic_error);
}

TEST(Static, NewDictBoosterIsAFreshZeroTallyInItsOrder) {
    Static::BoosterCounts first = Static::NewDictBooster();
    const Static::BoosterCounts expected{
        {CurrencyType::BoosterFrozenTime, 0}, {CurrencyType::BoosterHint, 0}, {CurrencyType::BoosterCompass, 0}};
    EXPECT_EQ(first, expected);
    // Changing one tally must not show in the next, so each call has to hand out its own map.
    first[CurrencyType::BoosterHint] = 3;
    EXPECT_EQ(Static::NewDictBooster(), expected);
}

TEST(Static, TheStartHookLoadsTheTuningAsset) {
    World world;
    testing::RegisterStandInAssets();
    // This must hold even when an earlier test in the same run has loaded the asset.
    EXPECT_FALSE(Static::gameStatic);
    Static::OnAfterFirstSceneLoad();
    ASSERT_TRUE(Static::gameStatic);
    EXPECT_EQ(Static::gameStatic->name(), "StaticSO");
    EXPECT_FLOAT_EQ(Static::gameStatic->aspect921, 0.42857143f);
    EXPECT_EQ(Static::gameStatic->boosterRequiredOnce, 1);
}

// Fails inside the returned task, after a yield, so the exception reaches the poll when it awaits
// the answer and not from the HttpGet call itself.
class ThrowingHttp : public platform::Http {
public:
    engine::Task<platform::HttpResponse> HttpGet(std::string, int) override {
        ++requests;
        return Fail();
    }
    int requests = 0;

private:
    static engine::Task<platform::HttpResponse> Fail() {
        co_await engine::Yield();
        throw std::runtime_error("socket closed");
    }
};

class ConnectivityPollTest : public ::testing::Test {
protected:
    ConnectivityPollTest() {
        testing::RegisterStandInAssets();
        // The fake goes in before the hook that starts the poll, so the probes find it.
        http = &platform::Services::Install<platform::testing::FakeHttp>();
        Static::OnAfterFirstSceneLoad();
    }
    World world;
    platform::testing::FakeHttp* http = nullptr;
};

TEST_F(ConnectivityPollTest, TheFlagIsFalseUntilAProbeAnswersThenTakesItsResult) {
    world.StepSeconds(0.5);
    EXPECT_TRUE(http->requests.empty());
    // At about 1.1 s the first request is out but unanswered, and the flag is still false.
    world.StepSeconds(0.6);
    ASSERT_EQ(http->requests.size(), 1u);
    EXPECT_FALSE(Static::isNetWorkConnected);
    http->answers.Answer(platform::HttpResponse{200, {}, "ok", {}, false});
    world.StepSeconds(0.2);  // the probe looks every 100 ms
    EXPECT_TRUE(Static::isNetWorkConnected);

    // Some 0.8 s more brings the clock to about 2.1 s and the second probe, whose answer has
    // status 0 and an error and so clears the flag.
    world.StepSeconds(0.8);
    ASSERT_EQ(http->requests.size(), 2u);
    http->answers.Answer(platform::HttpResponse{0, {}, {}, "refused", false});
    world.StepSeconds(0.2);
    EXPECT_FALSE(Static::isNetWorkConnected);
}

TEST_F(ConnectivityPollTest, AProbeThatThrowsLeavesTheFlagAsItWas) {
    // Replaces the fixture's fake before the first probe. The flag is then set to true so that a
    // failing probe that cleared it would be noticed.
    auto& throwing = platform::Services::Install<ThrowingHttp>();
    Static::isNetWorkConnected = true;
    engine::LogCapture log;
    world.StepSeconds(1.3);
    ASSERT_EQ(throwing.requests, 1);
    EXPECT_TRUE(Static::isNetWorkConnected);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0u);  // the failure ends that probe only
}

TEST(ConnectivityPollOfTheTestManagers, AsksTheFakeWebOnly) {
    World world;
    testing::RegisterStandInAssets();
    testing::BuildManagers();
    auto* http = dynamic_cast<platform::testing::FakeHttp*>(&platform::Services::http());
    ASSERT_NE(http, nullptr);
    // One request after 1.1 s shows that running both start hooks leaves a single poll at work.
    world.StepSeconds(1.1);
    EXPECT_EQ(http->requests.size(), 1u);
}

}  // namespace
}  // namespace game
